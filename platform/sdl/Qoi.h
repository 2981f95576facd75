#pragma once

#include "platform/sdl/Handles.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

/// The QOI picture format (qoiformat.org): lossless, and quick to decode
/// straight into the pixel layout a texture is made from without converting.
/// The game's pictures are baked into it at build time. The header's
/// channel count says whether a picture is opaque: three channels, opaque;
/// four, it has see-through pixels.
namespace Engine::Sdl::Qoi {

/// The picture as a QOI file: three channels when every pixel is opaque,
/// else four. Any pixel format; an empty vector when it cannot be read.
std::vector<std::uint8_t> Encode(SDL_Surface& picture);

/// A QOI file's header is this many bytes.
inline constexpr std::size_t kHeaderSize = 14;

struct Header {
    int width = 0;
    int height = 0;
    /// Three channels: every pixel is opaque.
    bool opaque = false;
};
/// The header `data` starts with; nothing when it is not a QOI header the
/// game can decode.
std::optional<Header> ReadHeader(const std::uint8_t* data, std::size_t size);

struct Decoded {
    /// RGBA32 (bytes R, G, B, A, as SDL_image gives an SVG); nullptr, with
    /// SDL's error set, when the data is not one whole QOI picture.
    SurfacePtr pixels;
    /// The file has three channels.
    bool opaque = false;
};
Decoded Decode(const std::uint8_t* data, std::size_t size);

} // namespace Engine::Sdl::Qoi
