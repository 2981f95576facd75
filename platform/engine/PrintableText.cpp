/*
 * Makes text fit for a terminal by walking it one UTF-8 sequence at a time. DecodeUtf8 gives each
 * sequence's length and code point, and NeedsEscape decides whether it may stay. IsPrintable stops
 * at the first piece that may not, while Escaped copies or rewrites each piece for PrintableText
 * and InlineText, which differ only in whether line breaks and tabs are kept.
 */
#include "platform/engine/PrintableText.h"

#include <cstdint>
#include <cstdio>

namespace Engine {
namespace {

bool TurnsDirection(std::uint32_t codePoint) {
    return codePoint == 0x200E || codePoint == 0x200F || codePoint == 0x061C ||
           (codePoint >= 0x202A && codePoint <= 0x202E) || (codePoint >= 0x2066 && codePoint <= 0x2069);
}

/// The length of the well-formed UTF-8 sequence at the start of `text` and
/// its code point; 0 when it is not one.
std::size_t DecodeUtf8(std::string_view text, std::uint32_t& codePoint) {
    // Reads the first byte unchecked, so `text` must not be empty; both callers' loop conditions
    // see to that.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    std::uint32_t smallest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of code points below
    // 0x80.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        smallest = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0u) != 0x80u) {
            return 0;
        }
        // Each continuation byte adds six bits: E2 80 AE goes from 0x2 to 0x80 to 0x202E.
        codePoint = (codePoint << 6) | (next & 0x3Fu);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    // Bytes of the right shape can still be malformed: E0 80 80 gives 0, below the 0x800 a
    // three-byte form must reach, and F4 90 80 80 gives 0x110000, past the last code point.
    return codePoint < smallest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

/// Whether a code point must be escaped before it reaches a terminal.
/// Line breaks and tabs may stay: the game's own multi-line messages are
/// kept as written, and neither can change what a terminal does.
bool NeedsEscape(std::uint32_t codePoint, bool keepLineBreaks = true) {
    if (keepLineBreaks && (codePoint == '\n' || codePoint == '\t')) {
        return false;
    }
    const bool control = codePoint < 0x20 || codePoint == 0x7F || (codePoint >= 0x80 && codePoint <= 0x9F);
    return control || TurnsDirection(codePoint);
}

} // namespace

bool IsPrintable(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text.substr(i), codePoint);
        // Uses the default that keeps line breaks, so the answer matches PrintableText and not
        // InlineText.
        if (length == 0 || NeedsEscape(codePoint)) {
            return false;
        }
        i += length;
    }
    return true;
}

namespace {

std::string Escaped(std::string_view text, bool keepLineBreaks) {
    std::string printable;
    printable.reserve(text.size());
    char escape[16];
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t codePoint = 0;
        const std::size_t length = DecodeUtf8(text.substr(i), codePoint);
        if (length == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(text[i])));
            printable += escape;
            // Only one byte is consumed, so decoding picks up again at the next one and a valid
            // character after a stray byte survives.
            ++i;
            continue;
        }
        if (!NeedsEscape(codePoint, keepLineBreaks)) {
            printable.append(text, i, length);
        } else if (codePoint < 0x80) {
            std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned>(codePoint));
            printable += escape;
        } else {
            std::snprintf(escape, sizeof escape, "\\u{%04x}", static_cast<unsigned>(codePoint));
            printable += escape;
        }
        i += length;
    }
    return printable;
}

} // namespace

std::string PrintableText(std::string_view text) {
    return Escaped(text, true);
}

std::string InlineText(std::string_view text) {
    return Escaped(text, false);
}

} // namespace Engine
