/*
 * Prepares text for layout. TextRenderer first passes a text through Admitted, then asks for its
 * language and splits it into paragraphs. Paragraphs returns views into the text given, which must
 * outlive them.
 */
#include "platform/sdl/TextReading.h"

#include "platform/sdl/TextRuns.h"
#include "platform/sdl/Utf8.h"

namespace Engine::Sdl::TextReading {

namespace {

// At most `limit` bytes, ending on a whole character.
std::string_view Capped(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) {
        return text;
    }
    // text[end] is the first byte left out; while it continues a character, the cut moves back.
    // "aé" is 61 C3 A9: with a limit of 2 the cut lands on A9, steps to C3 and leaves "a".
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        --end;
    }
    return text.substr(0, end);
}

} // namespace

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t' || c == 0x3000;
}

std::string EffectiveLanguage(std::string_view text, const std::string& language) {
    // Only the start is compared, so "zh-Hant" counts too and is returned whole.
    const bool namesCjk = language.rfind("ja", 0) == 0 || language.rfind("ko", 0) == 0 || language.rfind("zh", 0) == 0;
    if (namesCjk) {
        return language;
    }
    bool hasKana = false;
    bool hasHangul = false;
    for (const CodePoint& point : DecodeUtf8(text)) {
        const Script script = ScriptOf(point.value);
        hasKana = hasKana || script == Script("Hira") || script == Script("Kana");
        hasHangul = hasHangul || script == Script("Hang");
    }
    // Kana win over hangul when both occur; Han characters alone leave the given language.
    return hasKana ? "ja" : hasHangul ? "ko" : language;
}

std::vector<std::string_view> Paragraphs(std::string_view text) {
    std::vector<std::string_view> paragraphs;
    std::size_t start = 0;
    // Gives at least one paragraph, even for an empty text, and keeps empty ones: "a\r\n\nb"
    // yields "a", "" and "b", and a final line feed adds an empty last one.
    while (true) {
        const std::size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') {
            paragraph.remove_suffix(1);
        }
        paragraphs.push_back(paragraph);
        if (end == std::string_view::npos) {
            return paragraphs;
        }
        start = end + 1;
    }
}

std::string Admitted(std::string_view text, std::size_t mostBytes) {
    // Capped first, so the repair never reads more than mostBytes bytes.
    return WellFormedUtf8(Capped(text, mostBytes));
}

} // namespace Engine::Sdl::TextReading
