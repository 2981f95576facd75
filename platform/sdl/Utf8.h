#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Sdl {

/// One decoded character and where its bytes are in the text.
struct CodePoint {
    char32_t value = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};

/// Decodes UTF-8; a malformed byte comes out as U+FFFD on its own, so
/// offsets always cover the whole text.
std::vector<CodePoint> DecodeUtf8(std::string_view text);

/// The text with every malformed byte replaced by U+FFFD, as DecodeUtf8
/// reads it: text every library takes (libunibreak asserts on less).
std::string WellFormedUtf8(std::string_view text);

} // namespace Engine::Sdl
