#pragma once

#include "platform/sdl/Utf8.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

/// A writing system, by the ISO 15924 tag HarfBuzz knows it by ("Latn",
/// "Arab", "Hani"): any script HarfBuzz has is one, and the family it is
/// drawn in comes from the languages table. Common ("Zyyy", the default) is
/// digits, spaces and punctuation, which take the script of the text
/// around them.
class Script {
public:
    constexpr Script() = default;
    /// `tag`'s four letters, as ISO 15924 spells them.
    constexpr explicit Script(std::string_view tag) {
        assert(tag.size() == 4);
        for (std::size_t i = 0; i < 4; ++i) {
            letters_[i] = tag[i];
        }
    }

    /// The tag, for HarfBuzz's shaping and the fonts' table.
    const char* Tag() const { return letters_.data(); }
    bool IsCommon() const { return *this == Script(); }
    bool operator==(const Script&) const = default;

private:
    std::array<char, 5> letters_ = {'Z', 'y', 'y', 'y', '\0'};
};

/// The script of one character (Common for digits, spaces, punctuation),
/// from HarfBuzz's Unicode data.
Script ScriptOf(char32_t character);
/// Combining marks and joiners: they belong to the character before them.
bool IsMark(char32_t character);

/// A stretch of one line in one script, one direction and one face:
/// bytes [offset, offset + length) of the paragraph. The level is the
/// bidirectional embedding level: odd levels read right to left.
struct TextRun {
    std::size_t offset = 0;
    std::size_t length = 0;
    Script script;
    int level = 0;
    int face = 0;

    bool RightToLeft() const { return (level & 1) != 0; }
    bool operator==(const TextRun&) const = default;
};

/// One paragraph (no line feeds) read by FriBidi: its characters, their
/// bidirectional types and embedding levels (rules P2 to I2 of the Unicode
/// bidirectional algorithm, brackets included) and their scripts, digits
/// and punctuation taking the script of the letters around them.
struct Paragraph {
    std::vector<CodePoint> points;
    std::vector<std::uint32_t> bidiTypes;
    std::vector<std::uint8_t> levels;
    std::vector<Script> scripts;
    /// The first letter with a direction reads right to left (Arabic,
    /// Hebrew); left to right when there is none.
    bool rightToLeft = false;
};

Paragraph ReadParagraph(std::string_view text);

/// The characters [first, last) of the paragraph, one line of it, as runs
/// of one script, direction and face (`faces[i]`, the face of character i;
/// empty: all one face) in the order they are drawn from left to right:
/// white space at the end of the line takes the paragraph's direction and
/// the levels are reversed as the algorithm's rules L1 and L2 say.
std::vector<TextRun> LineRuns(const Paragraph& paragraph, std::size_t first, std::size_t last,
                              const std::vector<int>& faces = {});

} // namespace Engine::Sdl
