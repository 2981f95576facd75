/*
 * Draws sprites through a camera into an offscreen window and compares single pixels of the frame
 * with the colours expected there. The fixture's set-up writes the pictures and adds the camera,
 * but each test opens the window itself because the size matters to some. Positions are given in
 * world units and probed in window pixels, so the tests fix the scale, the direction of the axes
 * and the drawing order. Loading an SVG, a missing picture and a resized window are covered as
 * well.
 */
#include "tests/platform/sdl/WindowFixture.h"

#include <fstream>

namespace {

using Engine::Sdl::Colour;
using Testing::PixelAt;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kGreen{0, 255, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};
constexpr Colour kYellow{255, 255, 0, 255};
constexpr Colour kBlack{0, 0, 0, 255};

class SpriteLayerTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        // 40 x 40 pixels, one world unit at 40 pixels per unit: red, green
        // on top, blue, yellow below.
        Testing::WritePng(assets.Path() / "quads.png", 40, 40,
                          [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow); });
        // At 40 pixels to a unit this is 5 units wide and 10 high, which just covers the 200 x 400
        // window the pixel sums below start from.
        Testing::WritePng(assets.Path() / "white.png", 200, 400, [](int, int) { return Colour::White(); });
        AddCamera();
    }

    struct Probe {
        int x, y; // window pixels, top-left origin
        Colour colour;
    };
    static void ExpectPixels(const SDL_Surface& frame, std::initializer_list<Probe> probes) {
        for (const Probe& probe : probes) {
            // The probe's place goes into the message, since a failure inside this loop would not
            // tell which one it was.
            EXPECT_EQ(PixelAt(frame, probe.x, probe.y), probe.colour) << "at " << probe.x << ", " << probe.y;
        }
    }
};

TEST_F(SpriteLayerTest, DrawsASpriteAtItsWorldPositionThroughTheCamera) {
    OpenWindow();
    // World (1, 2) is 40 and 80 game pixels right of and above the centre
    // (100, 200): game (140, 280), window (140, 120).
    AddSprite("quads.png", {1.0f, 2.0f, 0.0f});
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    // The sprite covers x 120 to 160 and y 100 to 140. The first four probes lie 10 pixels from
    // its centre, one in each quarter; the last four lie 5 pixels beyond its edges and must stay
    // black.
    ExpectPixels(*frame, {{130, 110, kRed},
                          {150, 110, kGreen},
                          {130, 130, kBlue},
                          {150, 130, kYellow},
                          {115, 120, kBlack},
                          {165, 120, kBlack},
                          {140, 95, kBlack},
                          {140, 145, kBlack}});
}

TEST_F(SpriteLayerTest, RotationTurnsTheSpriteCounterClockwiseAndScaleStretchesIt) {
    OpenWindow();
    auto& turned = AddSprite("quads.png", {1.0f, 2.0f, 0.0f});
    // Positive degrees turn counter-clockwise.
    turned.GetTransform().SetLocalRotation(90.0f);
    auto& stretched = AddSprite("quads.png", {0.0f, -2.0f, 0.0f}); // window centre (100, 280)
    stretched.GetTransform().SetLocalScale({2.0f, 1.0f, 1.0f});
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    // A quarter turn left: the top-left quarter goes to the bottom-left.
    ExpectPixels(*frame, {{130, 130, kRed}, {130, 110, kGreen}, {150, 110, kYellow}, {150, 130, kBlue}});
    // Twice as wide: 80 pixels from x = 60 to 140.
    ExpectPixels(*frame, {{65, 270, kRed}, {135, 270, kGreen}, {55, 270, kBlack}, {145, 270, kBlack}});
}

TEST_F(SpriteLayerTest, HigherSortingOrderDrawsOnTopAndEqualOrdersKeepCreationOrder) {
    OpenWindow();
    Testing::WritePng(assets.Path() / "blue.png", 40, 40, [](int, int) { return kBlue; });
    Testing::WritePng(assets.Path() / "red.png", 40, 40, [](int, int) { return kRed; });
    // Two pairs, each at one place: the left pair at window x = 60 differs in sorting order, the
    // right pair at x = 140 only in which was made first.
    AddSprite("red.png", {-1.0f, 0.0f, 0.0f}, 5);
    AddSprite("blue.png", {-1.0f, 0.0f, 0.0f}, 1); // made later, but below
    AddSprite("red.png", {1.0f, 0.0f, 0.0f}, 0);
    AddSprite("blue.png", {1.0f, 0.0f, 0.0f}, 0); // same order, made later: on top
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    ExpectPixels(*frame, {{60, 200, kRed}, {140, 200, kBlue}});
}

TEST_F(SpriteLayerTest, SpritesOfInactiveObjectsAreNotDrawn) {
    OpenWindow();
    AddSprite("quads.png", {1.0f, 2.0f, 0.0f}).GetGameObject().SetActive(false);
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    // An active sprite at this place gives red here, as the first test shows.
    ExpectPixels(*frame, {{130, 110, kBlack}});
}

TEST_F(SpriteLayerTest, LoadsSvgPictures) {
    OpenWindow();
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the sprite needs it.
    std::ofstream(assets.Path() / "badge.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 40"><rect width="40" height="40" fill="#00ff00"/></svg>)";
    AddSprite("badge.svg", {0.0f, 0.0f, 0.0f});
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    // The 40 x 40 view box makes a sprite one unit wide, from x = 80 to 120, so x = 70 must still
    // be background.
    ExpectPixels(*frame, {{100, 200, kGreen}, {70, 200, kBlack}});
}

TEST_F(SpriteLayerTest, AMissingPictureIsLoggedOnceAndTheRestIsDrawn) {
    OpenWindow();
    AddSprite("levels/nowhere.png", {-1.0f, 0.0f, 0.0f});
    AddSprite("quads.png", {1.0f, 2.0f, 0.0f});
    // Several frames, because an error logged on each drawing would show only from the second one
    // on.
    for (int frame = 0; frame < 3; ++frame) {
        world.RunFrame(kFrame);
    }
    const auto frame = window->ReadPixels();
    ASSERT_TRUE(frame);
    ExpectPixels(*frame, {{130, 110, kRed}, {60, 200, kBlack}});
    const auto errors = log.Errors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Picture levels/nowhere.png could not be loaded"), std::string::npos) << errors[0];
}

TEST_F(SpriteLayerTest, AWindowOfAnyShapeIsTheGamesScreenAndThePictureFillsItWithoutBars) {
    OpenWindow({400, 400});
    EXPECT_EQ(window->Game(), (Engine::ScreenSize{400, 400}));
    // It spans x 100 to 300 here, so the probe at 105 is white and the one at 50 is background.
    AddSprite("white.png", {0.0f, 0.0f, 0.0f}); // 5 x 10 units in the middle of the 10 x 10 view
    // Sorting order 1 puts it over the white picture.
    AddSprite("quads.png", {1.0f, 2.0f, 0.0f}, 1);
    const auto picture = DrawFrame();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->w, 400);
    EXPECT_EQ(picture->h, 400);
    // World (1, 2) is 40 and 80 pixels right of and above the middle (200, 200).
    ExpectPixels(*picture, {{230, 110, kRed}, {250, 130, kYellow}, {105, 200, Colour::White()}, {50, 200, kBlack}});
}

TEST_F(SpriteLayerTest, AResizedWindowBecomesTheGamesNewScreen) {
    OpenWindow();
    AddSprite("white.png", {0.0f, 0.0f, 0.0f});
    AddSprite("quads.png", {1.0f, 2.0f, 0.0f}, 1);
    SDL_SetWindowSize(window->Handle(), 400, 200); // turned on its side, half as high
    // Refresh takes up the new size and tells whether anything changed, which is why the second
    // call gives false.
    EXPECT_TRUE(window->Refresh());
    EXPECT_EQ(window->Game(), (Engine::ScreenSize{400, 200}));
    EXPECT_FALSE(window->Refresh()) << "nothing changed since";
    // The world does not learn of the new size from the window by itself here; it is told before
    // the next frame so that the camera's view fits.
    world.SetScreen(window->Game());
    const auto picture = DrawFrame();
    ASSERT_TRUE(picture);
    // At 20 pixels to a unit the white picture is 100 pixels wide, from x = 150 to 250, so the
    // probe at x = 100 falls beside it.
    EXPECT_EQ(picture->w, 400);
    EXPECT_EQ(picture->h, 200);
    // The view is 10 units high on 200 pixels: 20 to a unit, (1, 2) at (220, 60).
    ExpectPixels(*picture, {{215, 55, kRed}, {225, 65, kYellow}, {200, 100, Colour::White()}, {100, 100, kBlack}});
}

} // namespace
