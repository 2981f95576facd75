#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// printf-style formatting into a std::string (the browser toolchain has no
/// std::format).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

/// The same text but for the case of its ASCII letters ("Localhost" and
/// "localhost", "zh-hant" and "zh-Hant").
bool SameLetters(std::string_view a, std::string_view b);

} // namespace Engine
