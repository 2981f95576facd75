/*
 * Checks the arithmetic that places a game of one shape in a window of another: the scale and the
 * picture's rectangle, the mapping of points and rectangles both ways, and the window's default
 * size. Game coordinates start at the bottom left and output coordinates at the top left, so each
 * mapping turns y over. No window is opened.
 */
#include "platform/sdl/Letterbox.h"

#include "platform/sdl/Window.h"

#include <gtest/gtest.h>

namespace {

using Engine::Rect;
using Engine::ScreenSize;
using Engine::Vector2;
using Engine::Sdl::Letterbox;

struct FitCase {
    const char* name;
    ScreenSize game;
    ScreenSize output;
    float scale;
    Rect viewport;
};

TEST(LetterboxTest, FitsTheGameEvenlyAndCentresIt) {
    // The scale is the smaller of the two ratios. For the square window, 960 / 1920 = 0.5 wins
    // over 960 / 1080; the picture is then 540 wide and each bar (960 - 540) / 2 = 210. The last
    // case shows that nothing is rounded to whole pixels.
    const FitCase cases[] = {
        {"same size", {1080, 1920}, {1080, 1920}, 1.0f, {0, 0, 1080, 1920}},
        {"half size", {1080, 1920}, {540, 960}, 0.5f, {0, 0, 540, 960}},
        {"square window: bars left and right", {1080, 1920}, {960, 960}, 0.5f, {210, 0, 540, 960}},
        {"tall window: bars above and below", {1080, 1920}, {540, 1200}, 0.5f, {0, 120, 540, 960}},
        {"landscape game on a portrait window", {1920, 1080}, {540, 960}, 0.28125f, {0, 328.125f, 540, 303.75f}},
    };
    for (const FitCase& c : cases) {
        const Letterbox box(c.game, c.output);
        EXPECT_FLOAT_EQ(box.Scale(), c.scale) << c.name;
        EXPECT_EQ(box.Viewport(), c.viewport) << c.name;
    }
}

TEST(LetterboxTest, MapsBetweenWindowPixelsAndGamePixelsBothWays) {
    // A portrait game in a square window: scale 0.5, picture from x = 210.
    const Letterbox box({1080, 1920}, {960, 960});
    struct Point {
        Vector2 game;
        Vector2 output;
    };
    const Point points[] = {
        {{0, 0}, {210, 960}},     // the game's origin is its bottom-left corner
        {{1080, 1920}, {750, 0}}, // its top-right corner
        {{540, 960}, {480, 480}}, // the centre
        {{100, 1800}, {260, 60}},
    };
    // For the last point, x is 210 + 100 x 0.5 = 260 and y is 960 - 1800 x 0.5 = 60.
    for (const Point& point : points) {
        EXPECT_EQ(box.GameToOutput(point.game), point.output);
        EXPECT_EQ(box.OutputToGame(point.output), point.game);
    }
    // A rectangle is placed by its lower edge in the game but by its upper edge in the output: 960
    // - 50 = 910.
    EXPECT_EQ(box.GameToOutput(Rect{0, 0, 1080, 100}), (Rect{210, 910, 540, 50})) << "a strip along the bottom";
    // (100 - 210) / 0.5 = -220, left of the game's edge. The mapping itself does not clamp.
    EXPECT_FALSE(box.Contains(box.OutputToGame({100, 480}))) << "the left bar is not the game";
    EXPECT_EQ(box.ClampToGame({-5, 2000}), (Vector2{0, 1920}));
}

TEST(WindowTest, DefaultSizeIsHalfTheGameShrunkToFitTheDisplay) {
    using Engine::Sdl::Window;
    EXPECT_EQ(Window::DefaultSize({1080, 1920}, {1920, 1080}), (ScreenSize{540, 960})) << "960 fits in 90 % of 1080";
    // 90 % of 768 is 691.2, or 0.72 of 960; the width follows as 0.72 x 540 = 388.8, and both are
    // rounded.
    EXPECT_EQ(Window::DefaultSize({1080, 1920}, {1366, 768}), (ScreenSize{389, 691})) << "a small laptop screen";
    EXPECT_EQ(Window::DefaultSize({1920, 1080}, {2560, 1440}), (ScreenSize{960, 540})) << "landscape";
    // A display size of zero sets no limit, so the size is plainly half the game's.
    EXPECT_EQ(Window::DefaultSize({1080, 1920}, {0, 0}), (ScreenSize{540, 960})) << "display unknown";
}

} // namespace
