#pragma once

#include "platform/sdl/Handles.h"

#include <array>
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
[[nodiscard]] std::optional<Header> ReadHeader(const std::uint8_t* data, std::size_t size);

/// A pixel as the format counts it; laid out as RGBA32 (bytes R, G, B, A,
/// as SDL_image gives an SVG).
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
};

/// Decodes a QOI picture a band of rows at a time into memory of the
/// caller's: a picture can go to its texture without ever lying whole
/// beside it.
class Reader {
public:
    /// Reads the header; `data` must outlive the reader.
    Reader(const std::uint8_t* data, std::size_t size);

    /// The picture's header; nothing, with SDL's error set, when `data` is
    /// not one QOI picture with its end marker.
    const std::optional<Header>& FileHeader() const { return header_; }
    /// The next `rows` rows as RGBA32 into `pixels`, `pitch` bytes from row
    /// to row; false, with SDL's error set, when the data ends before them.
    [[nodiscard]] bool ReadRows(std::uint8_t* pixels, int pitch, int rows);

private:
    std::optional<Header> header_;
    const std::uint8_t* in_ = nullptr;
    const std::uint8_t* end_ = nullptr; // where the chunks end and the end marker starts
    std::array<Pixel, 64> seen_{};
    Pixel pixel_{0, 0, 0, 255};
    int run_ = 0;
    int rowsLeft_ = 0;
};

struct Decoded {
    /// RGBA32; nullptr, with SDL's error set, when the data is not one
    /// whole QOI picture.
    SurfacePtr pixels;
    /// The file has three channels.
    bool opaque = false;
};
/// The whole picture at once.
Decoded Decode(const std::uint8_t* data, std::size_t size);

} // namespace Engine::Sdl::Qoi
