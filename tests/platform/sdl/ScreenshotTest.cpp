/*
 * Compares a saved screenshot with the window's own picture, scaled down here in a single call.
 * The scene is drawn once, its pixels are read, and for each scale the file is saved, loaded again
 * and checked pixel by pixel. A screenshot scaled in parts would differ wherever the parts do not
 * join exactly.
 */
#include "platform/sdl/Screenshot.h"

#include "tests/platform/sdl/WindowFixture.h"

#include <SDL_image.h>

namespace {

using Engine::Sdl::Colour;
using Engine::Sdl::SurfacePtr;

class ScreenshotTest : public Testing::WindowFixture {};

TEST_F(ScreenshotTest, AScaledScreenshotHasTheWholeFrameSmoothlyScaledAsOnePiece) {
    OpenWindow();
    // Fine detail in every row, so that any row taken from the wrong place shows.
    Testing::WritePng(assets.Path() / "noise.png", 200, 400, [](int x, int y) {
        // The products wrap at 256, which gives neighbouring pixels unrelated colours; alpha stays
        // at 255.
        return Colour{static_cast<Uint8>(x * 37 + y * 11), static_cast<Uint8>(y * 53), static_cast<Uint8>(x ^ y), 255};
    });
    AddCamera();
    AddSprite("noise.png", {0.0f, 0.0f, 0.0f});
    world.RunFrame(kFrame);
    const SurfacePtr frame = window->ReadPixels();
    ASSERT_TRUE(frame);

    for (const float scale : {1.0f, 0.5f, 0.25f, 0.3f}) {
        SCOPED_TRACE(scale);
        const std::filesystem::path file = assets.Path() / "shot.png";
        ASSERT_TRUE(Engine::Sdl::SaveScreenshot(*window, file, scale));
        const SurfacePtr loaded(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(loaded);
        const SurfacePtr shot(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        // Takes its size from the loaded file, so a wrong size is caught only by the two checks
        // below: at 0.3 they want 60 x 120.
        const SurfacePtr whole(SDL_CreateRGBSurfaceWithFormat(0, shot->w, shot->h, 32, SDL_PIXELFORMAT_ARGB8888));
        ASSERT_EQ(SDL_SoftStretchLinear(frame.get(), nullptr, whole.get(), nullptr), 0);
        EXPECT_EQ(shot->w, static_cast<int>(std::lround(200 * scale)));
        EXPECT_EQ(shot->h, static_cast<int>(std::lround(400 * scale)));
        int different = 0;
        for (int y = 0; y < shot->h; ++y) {
            for (int x = 0; x < shot->w; ++x) {
                // Counted, not asserted one by one, so that a bad picture gives one failure and
                // not thousands.
                different += Testing::PixelAt(*shot, x, y) == Testing::PixelAt(*whole, x, y) ? 0 : 1;
            }
        }
        EXPECT_EQ(different, 0);
    }
}

} // namespace
