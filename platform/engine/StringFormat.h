#pragma once

#include <cstdarg>
#include <string>
#include <string_view>

namespace Engine {

/// printf-style formatting into a std::string (the browser toolchain has no
/// std::format).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
/// The same into `into`, whose memory is reused: nothing is allocated
/// unless the text is longer than any it held before.
void FormatInto(std::string& into, const char* format, va_list args) __attribute__((format(printf, 2, 0)));

/// The same text but for the case of its ASCII letters ("Localhost" and
/// "localhost", "zh-hant" and "zh-Hant").
bool SameLetters(std::string_view a, std::string_view b);

} // namespace Engine
