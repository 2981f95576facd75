/*
 * Walks the source assets for SVG files and holds each baked picture against the surface SDL_image
 * draws from the SVG itself. The two must agree in pixel format, size and pixel bytes, and the
 * decoder's opaque flag must match one worked out here from the alpha bytes. The fatal checks on
 * format and size come first, because the row loop reads both surfaces with the bounds of the
 * drawn one.
 */
#include "platform/sdl/PictureFile.h"
#include "tests/platform/sdl/SdlTestSupport.h"

#include <SDL_image.h>
#include <cstring>

namespace {

// The build bakes every SVG of the game; the game must draw exactly what it
// drew when it rasterised them itself as it started.
TEST(BakedPicturesTest, EveryPictureIsBakedToThePixelsTheRasteriserGives) {
    const std::filesystem::path assets = POUNCE_SOURCE_ASSETS;
    const std::filesystem::path baked = POUNCE_BAKED_PICTURES;
    int pictures = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".svg") {
            continue;
        }
        ++pictures;
        const std::filesystem::path name = std::filesystem::relative(entry.path(), assets);
        SCOPED_TRACE(name.string());
        std::filesystem::path bakedFile = baked / name;
        // Appends to the full name, so a picture "cat.svg" is looked for as "cat.svg.qoi".
        bakedFile += ".qoi";
        const Engine::Sdl::PictureRead read = Engine::Sdl::DecodePictureFile(bakedFile);
        ASSERT_TRUE(read) << read.error().message;
        const Engine::Sdl::DecodedPicture& decoded = *read;
        const Engine::Sdl::SurfacePtr drawn(IMG_Load(entry.path().string().c_str()));
        ASSERT_TRUE(drawn) << IMG_GetError();
        ASSERT_EQ(drawn->format->format, decoded.surface->format->format);
        ASSERT_EQ(drawn->w, decoded.surface->w);
        ASSERT_EQ(drawn->h, decoded.surface->h);
        bool opaque = true;
        bool same = true;
        for (int y = 0; y < drawn->h; ++y) {
            // Each surface steps by its own pitch, as rows may end in padding; the comparison
            // covers just the w * 4 bytes of pixels.
            const auto* expected = static_cast<const Uint8*>(drawn->pixels) + y * drawn->pitch;
            const auto* actual = static_cast<const Uint8*>(decoded.surface->pixels) + y * decoded.surface->pitch;
            same = same && std::memcmp(expected, actual, static_cast<std::size_t>(drawn->w) * 4) == 0;
            for (int x = 0; x < drawn->w; ++x) {
                opaque = opaque && expected[x * 4 + 3] == 0xFF;
            }
        }
        EXPECT_TRUE(same);
        EXPECT_EQ(decoded.opaque, opaque);
    }
    // Without this count, a wrong or empty assets folder would pass with nothing compared.
    EXPECT_GT(pictures, 0) << "no SVG under " << assets;
}

} // namespace
