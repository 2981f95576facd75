#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

/// The writing systems the game's fonts cover; Common is digits, spaces
/// and punctuation, which take the script of the text around them.
enum class Script {
    Common,
    Latin,
    Greek,
    Cyrillic,
    Arabic,
    Hebrew,
    Thai,
    Devanagari,
    Han,
    Hiragana,
    Katakana,
    Hangul,
    Other
};

/// The ISO 15924 tag HarfBuzz shapes a script by ("Arab", "Thai", ...).
const char* ScriptTag(Script script);
/// The script of one character (Common for digits, spaces, punctuation).
Script ScriptOf(char32_t character);

/// A stretch of one line in one script and one direction: bytes
/// [offset, offset + length) of the line. The level is the bidirectional
/// embedding level: odd levels read right to left.
struct TextRun {
    std::size_t offset = 0;
    std::size_t length = 0;
    Script script = Script::Common;
    int level = 0;

    bool RightToLeft() const { return (level & 1) != 0; }
    bool operator==(const TextRun&) const = default;
};

/// A paragraph reads right to left when its first letter with a direction
/// is Arabic or Hebrew.
bool IsRightToLeftParagraph(std::string_view paragraph);

/// Splits one line of a paragraph into runs of one script and direction, in
/// the order they are drawn from left to right. A simplified bidirectional
/// algorithm: no explicit embeddings, but numbers keep their digits in
/// reading order (separators and signs included: "1,000", "50%"), Latin
/// runs inside right-to-left text stay intact, and spaces between two runs
/// of one direction join them.
std::vector<TextRun> SplitIntoRuns(std::string_view line, bool rightToLeftParagraph);

} // namespace Engine::Sdl
