#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` made safe to show on a terminal: control characters (C0 but line
/// breaks and tabs, DEL, C1), the marks that turn the direction of text (U+200E, U+200F, U+061C,
/// U+202A to U+202E, U+2066 to U+2069) and bytes that are not UTF-8 are
/// written as escapes (`\x1b`, `\u{202e}`); everything else is kept, so a
/// line of French or Arabic reads as before.
std::string PrintableText(std::string_view text);

/// Text from outside (a server's message, an account's id) made fit to go
/// inside one line of the log: as PrintableText, with line breaks and tabs
/// escaped too (`\x0a`), so that it can never start a line of its own.
std::string InlineText(std::string_view text);

/// Whether PrintableText would give `text` back unchanged (so a caller can
/// skip the copy, as the log does for nearly every line).
bool IsPrintable(std::string_view text);

} // namespace Engine
