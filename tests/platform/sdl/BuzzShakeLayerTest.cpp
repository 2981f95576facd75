/*
 * Draws frames with the buzz layer on a black window and follows one shake from start to end. The
 * share of lit pixels in the outer band tells whether the shaking frame is there, and comparing
 * two frames in a row tells whether it moves.
 */
#include "platform/sdl/BuzzShakeLayer.h"

#include "tests/platform/sdl/WindowFixture.h"

namespace {

using Testing::PixelAt;

class BuzzShakeLayerTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        OpenWindow();
        drawer->AddLayer(buzz);
    }
    /// How much of the frame's outer band (the edge's first 6 pixels) is lit (not black).
    static double LitEdge(const SDL_Surface& frame) {
        int lit = 0;
        int all = 0;
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) {
                if (x < 6 || y < 6 || x >= frame.w - 6 || y >= frame.h - 6) {
                    const Engine::Sdl::Colour colour = PixelAt(frame, x, y);
                    // Adds the three channels, so a nearly black pixel of up to 100 in all still
                    // counts as dark.
                    lit += colour.r + colour.g + colour.b > 100 ? 1 : 0;
                    ++all;
                }
            }
        }
        return static_cast<double>(lit) / all;
    }

    Engine::Sdl::BuzzShakeLayer buzz;
};

TEST_F(BuzzShakeLayerTest, ABuzzShakesABrightFrameAroundTheEdgeForAQuarterOfASecond) {
    EXPECT_LT(LitEdge(*DrawFrame()), 0.01) << "a black window";
    buzz.Shake(50);
    EXPECT_TRUE(buzz.IsShaking());
    const auto first = DrawFrame();
    EXPECT_GT(LitEdge(*first), 0.5);
    EXPECT_EQ(PixelAt(*first, 100, 200), (Engine::Sdl::Colour{0, 0, 0, 255})) << "only the edge";
    const auto next = DrawFrame();
    EXPECT_NE(Testing::InkedPixels(*first), 0);
    bool moved = false;
    // Reads the left end of the middle row, where the frame's left side crosses it; one differing
    // pixel is enough.
    for (int x = 0; x < 40; ++x) {
        moved = moved || !(PixelAt(*first, x, 200) == PixelAt(*next, x, 200));
    }
    EXPECT_TRUE(moved) << "the frame shakes from one frame to the next";
    // With the two frames already drawn this makes 17, which must outlast the shake.
    for (int frame = 0; frame < 15; ++frame) {
        DrawFrame();
    }
    EXPECT_FALSE(buzz.IsShaking());
    EXPECT_LT(LitEdge(*DrawFrame()), 0.01) << "over after a quarter of a second";
}

} // namespace
