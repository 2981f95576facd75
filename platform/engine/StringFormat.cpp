/*
 * Prints into the capacity a string already has and prints again only when the measured length
 * exceeds it; also compares text regardless of case.
 */
#include "platform/engine/StringFormat.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>

namespace Engine {

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text;
    FormatInto(text, format, args);
    va_end(args);
    return text;
}

void FormatInto(std::string& into, const char* format, va_list args) {
    va_list again;
    // The first vsnprintf uses up args, so the second needs its own copy.
    va_copy(again, args);
    // The room the string has already, its terminating null's included.
    into.resize(into.capacity());
    const int length = std::vsnprintf(into.data(), into.size() + 1, format, args);
    // A negative length means a formatting error and leaves the string empty.
    const auto needed = static_cast<std::size_t>(length > 0 ? length : 0);
    if (needed > into.size()) {
        into.resize(needed);
        std::vsnprintf(into.data(), needed + 1, format, again);
    } else {
        into.resize(needed);
    }
    va_end(again);
}

bool SameLetters(std::string_view a, std::string_view b) {
    // Comparing sizes first keeps std::equal from reading past the end of b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative chars other than EOF, hence the casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace Engine
