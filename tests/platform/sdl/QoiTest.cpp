/*
 * Checks the QOI encoder and its decoders against each other and against SDL_image. Sample
 * pictures are encoded, then decoded whole, row by row and by the other library, and each result
 * is compared with the source pixel for pixel. Damaged copies of a good file must all be refused
 * with an error, and the header must be readable by itself. The opaque flag is followed from the
 * source pixels through the channel count in the header to the decoded result.
 */
#include "platform/sdl/Qoi.h"

#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <cstring>

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::SurfacePtr;
using Testing::MakePicture;
namespace Qoi = Engine::Sdl::Qoi;

// opaque has to agree with colourAt: it is true only if every pixel in the given size has alpha
// 255, and the test expects three or four channels by it.
struct Sample {
    const char* name;
    int width;
    int height;
    std::function<Colour(int, int)> colourAt;
    bool opaque;
};

// Each reaches other ops of the format: gradients (small differences),
// long runs (more than one run op), repeats of earlier colours (the index),
// jumps in colour and in alpha.
const Sample kSamples[] = {
    {"gradient", 300, 200,
     [](int x, int y) {
         // The casts wrap at 256: at x = 299, y = 199 the blue is 498 - 256 = 242. The steps from
         // 255 to 0 are part of the test.
         return Colour{static_cast<Uint8>(x), static_cast<Uint8>(y), static_cast<Uint8>(x + y), 255};
     },
     true},
    {"runs", 500, 3,
     [](int x, int) {
         // A run op holds at most 62 pixels. After the first pixel of a row 399 equal ones follow,
         // which takes six full runs and one of 27.
         return x < 400 ? Colour{10, 20, 30, 255} : Colour{200, 0, 0, 255};
     },
     true},
    {"stripes", 64, 64,
     [](int x, int y) {
         return (x / 3 + y) % 4 == 0 ? Colour{255, 255, 255, 255} : Colour{0, 90, 180, 255};
     },
     true},
    {"see-through", 120, 80,
     [](int x, int y) {
         return Colour{static_cast<Uint8>(x * 2), 40, static_cast<Uint8>(y * 3), static_cast<Uint8>((x * 7 + y) % 256)};
     },
     false},
    {"one clear pixel", 40, 40,
     [](int x, int y) {
         // The clear pixel is the very last one, so the encoder has to look at the whole picture
         // before it can write the channel count into the header.
         return x == 39 && y == 39 ? Colour{0, 0, 0, 0} : Colour{90, 90, 90, 255};
     },
     false},
    {"one pixel", 1, 1,
     [](int, int) {
         return Colour{1, 2, 3, 255};
     },
     true},
};

// Compares colours and not raw bytes, so the two surfaces may have different pixel formats and
// pitches.
bool SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return false;
    }
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            if (!(Testing::PixelAt(a, x, y) == Testing::PixelAt(b, x, y))) {
                return false;
            }
        }
    }
    return true;
}

TEST(QoiTest, APictureComesBackPixelForPixelAndSaysWhetherItIsOpaque) {
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.name);
        const SurfacePtr picture = MakePicture(sample.width, sample.height, sample.colourAt);
        const std::vector<std::uint8_t> file = Qoi::Encode(*picture);
        ASSERT_GT(file.size(), Qoi::kHeaderSize);
        // Byte 12 follows the magic (0 to 3), the width (4 to 7) and the height (8 to 11).
        EXPECT_EQ(file[12], sample.opaque ? 3 : 4) << "the channels in the header";

        const Qoi::Decoded decoded = Qoi::Decode(file.data(), file.size());
        ASSERT_TRUE(decoded.pixels) << SDL_GetError();
        EXPECT_EQ(decoded.pixels->format->format, SDL_PIXELFORMAT_RGBA32);
        EXPECT_EQ(decoded.opaque, sample.opaque);
        EXPECT_TRUE(SamePixels(*decoded.pixels, *picture));

        // Read a row at a time (runs and repeats go on across the rows), it is the same.
        Qoi::Reader reader(file.data(), file.size());
        // The header must be read first: it moves the reader on to the pixel data and gives it the
        // picture's size.
        ASSERT_TRUE(reader.FileHeader());
        const SurfacePtr rows = MakePicture(sample.width, sample.height, [](int, int) { return Colour{}; });
        for (int y = 0; y < sample.height; ++y) {
            // Each call goes on from the last pixel of the call before, so the rows must be asked
            // for from top to bottom. The pitch, not the width, leads to the next row.
            ASSERT_TRUE(reader.ReadRows(static_cast<Uint8*>(rows->pixels) + y * rows->pitch, rows->pitch, 1));
        }
        EXPECT_FALSE(reader.ReadRows(static_cast<Uint8*>(rows->pixels), rows->pitch, 1)) << "no rows left";
        EXPECT_TRUE(SamePixels(*rows, *picture));

        // Another decoder of the format (SDL_image's) reads the same picture.
        SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
        const SurfacePtr theirs(IMG_LoadQOI_RW(stream));
        // The loader leaves the stream open, so it is closed here, before an assertion can leave
        // the loop. The stream only points into file, which outlives it.
        SDL_RWclose(stream);
        ASSERT_TRUE(theirs) << IMG_GetError();
        EXPECT_TRUE(SamePixels(*theirs, *picture));
    }
}

TEST(QoiTest, DataThatIsNotOneWholePictureIsRefused) {
    const SurfacePtr picture = MakePicture(30, 20, kSamples[0].colourAt);
    const std::vector<std::uint8_t> file = Qoi::Encode(*picture);
    const auto changed = [&file](std::size_t at, std::uint8_t value) {
        std::vector<std::uint8_t> bytes = file;
        bytes[at] = value;
        return bytes;
    };
    const auto cut = [&file](std::size_t size) { return std::vector<std::uint8_t>(file.begin(), file.begin() + size); };
    std::vector<std::uint8_t> tooManyPixels = file;
    // The width is stored with its high byte first, so byte 4 is the highest: 30 becomes
    // 0x7F00001E.
    tooManyPixels[4] = 0x7F; // a width of two thousand million
    std::vector<std::uint8_t> tooFewBytes = cut(Qoi::kHeaderSize);
    tooFewBytes[4] = 0x00;
    tooFewBytes[5] = 0x01; // 65,536 pixels wide, in a few bytes: never made
    // The width is now 0x0001001E, or 65,566, and the height still 20: over 1.3 million pixels.
    // Each 0xFD is a run of 62, so the data holds only 124 of them before the eight bytes of the
    // end marker.
    tooFewBytes.insert(tooFewBytes.end(), {0xFD, 0xFD, 0, 0, 0, 0, 0, 0, 0, 1});
    std::vector<std::uint8_t> lostPixels(file.begin(), file.begin() + static_cast<long>(file.size() / 2));
    lostPixels.insert(lostPixels.end(), file.end() - 8, file.end()); // cut in the middle, end marker kept
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } broken[] = {
        {"empty", {}},
        {"another magic", changed(0, 'x')},
        {"no width", changed(7, 0)},
        {"five channels", changed(12, 5)},
        {"an unknown colour space", changed(13, 2)},
        {"only the header", cut(Qoi::kHeaderSize)},
        {"cut before the end marker", cut(file.size() - 3)},
        {"pixels lost from the middle", lostPixels},
        {"more pixels than the format allows", tooManyPixels},
        {"more pixels than its bytes can hold", tooFewBytes},
    };
    for (const auto& [what, bytes] : broken) {
        SCOPED_TRACE(what);
        const Qoi::Decoded decoded = Qoi::Decode(bytes.data(), bytes.size());
        EXPECT_FALSE(decoded.pixels);
        EXPECT_NE(std::strstr(SDL_GetError(), "QOI"), nullptr) << SDL_GetError();
    }
}

TEST(QoiTest, TheHeaderTellsTheSizeBeforeDecoding) {
    const SurfacePtr picture = MakePicture(17, 9, kSamples[3].colourAt);
    const std::vector<std::uint8_t> file = Qoi::Encode(*picture);
    // Only the header's bytes are offered, so the answer cannot depend on the pixels. One byte
    // less must give nothing.
    const auto header = Qoi::ReadHeader(file.data(), Qoi::kHeaderSize);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->width, 17);
    EXPECT_EQ(header->height, 9);
    EXPECT_FALSE(header->opaque);
    EXPECT_FALSE(Qoi::ReadHeader(file.data(), Qoi::kHeaderSize - 1));
}

} // namespace
