#pragma once

#include <string>

namespace Engine {

/// printf-style formatting into a std::string (the browser toolchain has no
/// std::format).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace Engine
