/*
 * Turns surfaces into QOI bytes and back. Both directions walk the pixels row by row and carry the
 * pixel before, a table of 64 pixels seen and a run length, because most chunks mean something
 * only relative to these. Reader checks the header, the end marker and the least possible length
 * once, when it is made; each ReadRows then goes on from where the last band stopped. Decode is a
 * Reader asked for all rows in one call. Failures found in the data leave their reason in SDL's
 * error.
 */
#include "platform/sdl/Qoi.h"

#include <array>
#include <cassert>
#include <cstring>

namespace Engine::Sdl::Qoi {
namespace {

constexpr std::uint8_t kOpIndex = 0x00;
constexpr std::uint8_t kOpDiff = 0x40;
constexpr std::uint8_t kOpLuma = 0x80;
constexpr std::uint8_t kOpRun = 0xC0;
// These two are whole bytes, not two-bit tags: under kTagMask they look like runs, so a decoder
// has to test for them first.
constexpr std::uint8_t kOpRgb = 0xFE;
constexpr std::uint8_t kOpRgba = 0xFF;
constexpr std::uint8_t kTagMask = 0xC0;
constexpr int kLongestRun = 62; // 63 and 64 would read as kOpRgb and kOpRgba
constexpr std::array<std::uint8_t, 8> kEnd{0, 0, 0, 0, 0, 0, 0, 1};
// The format's own limit, which also keeps width * height * 4 far from overflowing.
constexpr std::uint64_t kMostPixels = 400'000'000;

// The slot a pixel has in the table of seen pixels. Opaque black gives 255 * 11 = 2805, and 2805 %
// 64 = slot 53. Different pixels can share a slot, so the encoder compares the whole pixel before
// it refers to one.
unsigned IndexOf(Pixel p) {
    return (p.r * 3u + p.g * 5u + p.b * 7u + p.a * 11u) % 64u;
}

// A Pixel is laid out as SDL_PIXELFORMAT_RGBA32: copied to and from rows as it is.
static_assert(sizeof(Pixel) == 4);

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

std::uint32_t ReadBigEndian(const std::uint8_t* bytes) {
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

/// Signed difference of two channels, wrapped as the format wraps it.
int Difference(std::uint8_t now, std::uint8_t before) {
    // Going from 255 to 0 counts as +1, not -255, so steps across the ends of the range still fit
    // the short chunks. The decoder's additions wrap the same way.
    return static_cast<std::int8_t>(static_cast<std::uint8_t>(now - before));
}

// Writes the shortest chunk that can carry the change: one byte, two, four, or five. Only the
// five-byte one holds alpha, so a change of alpha rules out the others.
void EncodeChange(std::vector<std::uint8_t>& out, Pixel pixel, Pixel previous) {
    if (pixel.a != previous.a) {
        out.insert(out.end(), {kOpRgba, pixel.r, pixel.g, pixel.b, pixel.a});
        return;
    }
    const int red = Difference(pixel.r, previous.r);
    const int green = Difference(pixel.g, previous.g);
    const int blue = Difference(pixel.b, previous.b);
    const int redFromGreen = red - green;
    const int blueFromGreen = blue - green;
    if (red >= -2 && red <= 1 && green >= -2 && green <= 1 && blue >= -2 && blue <= 1) {
        // Each difference is stored plus 2, in two bits. Red +1, green 0, blue -2 become 3, 2, 0
        // and give the byte 0x78.
        out.push_back(static_cast<std::uint8_t>(kOpDiff | (red + 2) << 4 | (green + 2) << 2 | (blue + 2)));
    } else if (green >= -32 && green <= 31 && redFromGreen >= -8 && redFromGreen <= 7 && blueFromGreen >= -8 &&
               blueFromGreen <= 7) {
        // Green is stored plus 32, red and blue as their distance from green plus 8. For red +12,
        // green +10, blue +7 the bytes are 0xAA and 0xA5.
        out.push_back(static_cast<std::uint8_t>(kOpLuma | (green + 32)));
        out.push_back(static_cast<std::uint8_t>((redFromGreen + 8) << 4 | (blueFromGreen + 8)));
    } else {
        out.insert(out.end(), {kOpRgb, pixel.r, pixel.g, pixel.b});
    }
}

bool Fail(const char* reason) {
    SDL_SetError("not a whole QOI picture: %s", reason);
    return false;
}

} // namespace

std::vector<std::uint8_t> Encode(SDL_Surface& picture) {
    const SurfacePtr rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) {
        return {};
    }
    // pixelAt counts straight through the rows, which holds only when no padding lies between
    // them.
    assert(rgba->pitch == rgba->w * 4 && !SDL_MUSTLOCK(rgba.get()));
    const auto* bytes = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t count = static_cast<std::size_t>(rgba->w) * static_cast<std::size_t>(rgba->h);
    const auto pixelAt = [bytes](std::size_t i) {
        Pixel pixel;
        std::memcpy(&pixel, bytes + i * 4, 4);
        return pixel;
    };
    // Decides only the channel count in the header; the scan stops at the first pixel that is not
    // opaque.
    bool opaque = true;
    for (std::size_t i = 0; i < count && opaque; ++i) {
        opaque = pixelAt(i).a == 0xFF;
    }

    std::vector<std::uint8_t> out{'q', 'o', 'i', 'f'};
    PutBigEndian(out, static_cast<std::uint32_t>(rgba->w));
    PutBigEndian(out, static_cast<std::uint32_t>(rgba->h));
    out.push_back(opaque ? 3 : 4);
    out.push_back(0); // sRGB colours, linear alpha
    std::array<Pixel, 64> seen{};
    // The starting state must match Reader's members: opaque black before the first pixel and a
    // table of zeros. A picture that begins in opaque black therefore begins with a run.
    Pixel previous{0, 0, 0, 255};
    int run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Pixel pixel = pixelAt(i);
        if (pixel == previous) {
            // A run is otherwise written when a different pixel follows, so the last pixel of the
            // picture has to close it here.
            if (++run == kLongestRun || i + 1 == count) {
                // Stored less one, as a run of none is never written: 62 pixels give 0xFD, the
                // last value below kOpRgb.
                out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
                run = 0;
            }
            continue;
        }
        if (run > 0) {
            out.push_back(static_cast<std::uint8_t>(kOpRun | (run - 1)));
            run = 0;
        }
        const unsigned index = IndexOf(pixel);
        if (seen[index] == pixel) {
            out.push_back(static_cast<std::uint8_t>(kOpIndex | index));
        } else {
            seen[index] = pixel;
            EncodeChange(out, pixel, previous);
        }
        previous = pixel;
    }
    out.insert(out.end(), kEnd.begin(), kEnd.end());
    return out;
}

std::optional<Header> ReadHeader(const std::uint8_t* data, std::size_t size) {
    if (!data || size < kHeaderSize || std::memcmp(data, "qoif", 4) != 0) {
        return std::nullopt;
    }
    const std::uint32_t width = ReadBigEndian(data + 4);
    const std::uint32_t height = ReadBigEndian(data + 8);
    const std::uint8_t channels = data[12];
    // Multiplied in 64 bits, since 65536 x 65536 would wrap to 0 in 32 and pass. The limit also
    // makes each side fit an int.
    if (width == 0 || height == 0 || std::uint64_t{width} * height > kMostPixels || (channels != 3 && channels != 4) ||
        data[13] > 1) {
        return std::nullopt;
    }
    return Header{static_cast<int>(width), static_cast<int>(height), channels == 3};
}

// Each check that fails clears header_, which is how FileHeader and ReadRows both know that there
// is nothing to decode.
Reader::Reader(const std::uint8_t* data, std::size_t size) : header_(ReadHeader(data, size)) {
    if (!header_) {
        Fail("no QOI header, or one out of range");
        return;
    }
    if (size < kHeaderSize + kEnd.size() || std::memcmp(data + size - kEnd.size(), kEnd.data(), kEnd.size()) != 0) {
        header_.reset();
        Fail("no end marker (cut short?)");
        return;
    }
    in_ = data + kHeaderSize;
    end_ = data + size - kEnd.size();
    // A byte holds at most a run of 62 pixels: a file too short for its size
    // is refused before anything that big is made for it.
    const auto pixels = static_cast<std::uint64_t>(header_->width) * static_cast<std::uint64_t>(header_->height);
    // A 100 x 100 picture, for example, needs at least 162 bytes of chunks, as 161 * 62 is only
    // 9982.
    if (static_cast<std::uint64_t>(end_ - in_) * kLongestRun < pixels) {
        header_.reset();
        Fail("fewer bytes than its pixels need");
        return;
    }
    rowsLeft_ = header_->height;
}

bool Reader::ReadRows(std::uint8_t* pixels, int pitch, int rows) {
    if (!header_ || rows > rowsLeft_) {
        return Fail("more rows asked for than it has");
    }
    // The state in locals while decoding: writes to `pixels` may alias the
    // members, and would make the compiler reload them at every pixel.
    const std::uint8_t* in = in_;
    const std::uint8_t* const end = end_;
    std::array<Pixel, 64> seen = seen_;
    Pixel pixel = pixel_;
    int run = run_;
    // Called only once the whole band is decoded. After a failure the members still stand where
    // the band began, though some of its rows may have been written.
    const auto keep = [&] {
        in_ = in;
        seen_ = seen;
        pixel_ = pixel;
        run_ = run;
    };
    for (int row = 0; row < rows; ++row, pixels += pitch) {
        for (int x = 0; x < header_->width; ++x) {
            // A run may cross the end of a row, or of a band: what is left of it is kept in run_
            // for the next call.
            if (run > 0) {
                --run;
            } else {
                if (in >= end) {
                    return Fail("fewer pixels than its size");
                }
                const std::uint8_t op = *in++;
                if (op == kOpRgb || op == kOpRgba) {
                    const std::ptrdiff_t bytes = op == kOpRgb ? 3 : 4;
                    if (end - in < bytes) {
                        return Fail("a pixel cut short");
                    }
                    pixel.r = in[0];
                    pixel.g = in[1];
                    pixel.b = in[2];
                    if (op == kOpRgba) {
                        pixel.a = in[3];
                    }
                    in += bytes;
                } else if ((op & kTagMask) == kOpIndex) {
                    // The tag bits are zero here, so the byte is itself the slot, 0 to 63.
                    pixel = seen[op];
                } else if ((op & kTagMask) == kOpDiff) {
                    pixel.r = static_cast<std::uint8_t>(pixel.r + ((op >> 4) & 3) - 2);
                    pixel.g = static_cast<std::uint8_t>(pixel.g + ((op >> 2) & 3) - 2);
                    pixel.b = static_cast<std::uint8_t>(pixel.b + (op & 3) - 2);
                } else if ((op & kTagMask) == kOpLuma) {
                    if (in >= end) {
                        return Fail("a pixel cut short");
                    }
                    const int green = (op & 0x3F) - 32;
                    const std::uint8_t both = *in++;
                    // Takes off both offsets: with green +10, a high half of 10 gives red 10 - 8 +
                    // 10 = +12.
                    pixel.r = static_cast<std::uint8_t>(pixel.r + green - 8 + (both >> 4));
                    pixel.g = static_cast<std::uint8_t>(pixel.g + green);
                    pixel.b = static_cast<std::uint8_t>(pixel.b + green - 8 + (both & 0x0F));
                } else {
                    // This byte already stands for the pixel written below, so the stored value is
                    // the number still to come: 0xFD leaves 61.
                    run = op & 0x3F;
                }
                seen[IndexOf(pixel)] = pixel;
            }
            std::memcpy(pixels + x * 4, &pixel, 4);
        }
    }
    keep();
    rowsLeft_ -= rows;
    return true;
}

namespace {

/// An RGBA32 surface whose pixels are left as the allocator gives them:
/// SDL clears a surface it makes, and every pixel is about to be written
/// (a full-screen picture's clearing is megabytes of work).
SurfacePtr UnclearedSurface(int width, int height) {
    // Fits an int for a header that ReadHeader let through: at most 400 million pixels of 4 bytes.
    const int pitch = width * 4;
    void* pixels = SDL_malloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height));
    if (!pixels) {
        SDL_OutOfMemory();
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        // No surface took the pixels over, so they are freed here.
        SDL_free(pixels);
        return nullptr;
    }
    surface->flags &= ~static_cast<Uint32>(SDL_PREALLOC); // SDL_FreeSurface frees the pixels with the surface
    return surface;
}

} // namespace

Decoded Decode(const std::uint8_t* data, std::size_t size) {
    Reader reader(data, size);
    const std::optional<Header>& header = reader.FileHeader();
    if (!header) {
        return {};
    }
    SurfacePtr surface = UnclearedSurface(header->width, header->height);
    // The surface's memory is unset until ReadRows has filled it, so a picture that fails part way
    // is dropped whole.
    if (!surface || !reader.ReadRows(static_cast<std::uint8_t*>(surface->pixels), surface->pitch, header->height)) {
        return {};
    }
    return {std::move(surface), header->opaque};
}

} // namespace Engine::Sdl::Qoi
