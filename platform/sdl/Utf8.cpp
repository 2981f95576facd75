/*
 * Splits UTF-8 text into code points with their byte positions, and rebuilds text with its
 * malformed bytes replaced. WellFormedUtf8 works from what DecodeUtf8 returns, so both judge the
 * same bytes malformed.
 */
#include "platform/sdl/Utf8.h"

namespace Engine::Sdl {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    // A continuation byte (0x80 to 0xBF) or 0xF8 and above cannot start a character.
    return 0;
}

} // namespace

std::vector<CodePoint> DecodeUtf8(std::string_view text) {
    std::vector<CodePoint> decoded;
    decoded.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        // Strips the length bits from the lead: E2 82 AC has length 3 and mask 0x0F, so the value
        // goes 0x2, 0x82, 0x20AC.
        char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            value = (value << 6) | (next & 0x3Fu);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not text.
        static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80, for example, decodes to 0, below the 0x80 a two-byte form must reach.
        valid = valid && value >= kSmallest[length] && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
        if (valid) {
            decoded.push_back({value, i, length});
            i += length;
        } else {
            // Only one byte is skipped, so a good character right after it survives: E2 41 gives
            // U+FFFD, then "A".
            decoded.push_back({kReplacement, i, 1});
            ++i;
        }
    }
    return decoded;
}

std::string WellFormedUtf8(std::string_view text) {
    std::string wellFormed;
    wellFormed.reserve(text.size());
    for (const CodePoint& point : DecodeUtf8(text)) {
        // A U+FFFD of the text's own takes three bytes; a malformed byte one.
        if (point.value == kReplacement && point.length == 1) {
            wellFormed += "\xEF\xBF\xBD";
        } else {
            wellFormed.append(text, point.offset, point.length);
        }
    }
    return wellFormed;
}

} // namespace Engine::Sdl
