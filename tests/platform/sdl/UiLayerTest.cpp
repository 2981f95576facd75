/*
 * Draws canvases through the UI layer into a window and judges the result by its pixels: order,
 * cropping, mirroring, clipping, tints, text and translucency. The fixture adds the layer to the
 * window's drawer, and its helpers build images on a canvas and return them so that a test can
 * change them before the frame is drawn. Layout is given with y counted upwards while pixels are
 * read with rows counted downwards, and Row converts between the two. The last test compares whole
 * frames instead of chosen pixels.
 */
#include "platform/sdl/UiLayer.h"

#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "tests/platform/sdl/WindowFixture.h"
#include "tests/support/UiBuilder.h"

#include <memory>

namespace {

using Engine::Rect;
using Engine::Sdl::Colour;
using Engine::UI::Color;
using Testing::PixelAt;

constexpr Colour kRed{255, 0, 0, 255};
constexpr Colour kBlue{0, 0, 255, 255};
constexpr Colour kBlack{0, 0, 0, 255};

/// The UI layer over the sprites in the 200 x 400 window, with canvases
/// whose reference resolution is the window's, so one canvas unit is one
/// pixel (y up: a rectangle at y = 0 touches the window's bottom row).
class UiLayerTest : public Testing::WindowFixture {
protected:
    void SetUp() override {
        OpenWindow();
        ui = std::make_unique<Engine::Sdl::UiLayer>(*pictures);
        drawer->AddLayer(*ui);
        // 40 x 20: red on the left half, blue on the right.
        Testing::WritePng(assets.Path() / "halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kBlue; });
    }

    Engine::GameObject& Canvas(int sortOrder = 0) {
        Engine::GameObject& canvas = build.Canvas("Canvas", nullptr, sortOrder);
        canvas.GetComponent<Engine::UI::Canvas>()->referenceResolution = {200.0f, 400.0f};
        return canvas;
    }
    Engine::UI::Image& Picture(Engine::GameObject& canvas, Rect rect, const std::string& path) {
        auto& image = *build.Panel("Picture", canvas, rect).GetComponent<Engine::UI::Image>();
        auto sprite = std::make_shared<Engine::Sprite>();
        sprite->path = path;
        image.sprite = sprite;
        return image;
    }
    Engine::UI::Image& Plain(Engine::GameObject& canvas, Rect rect, Color color) {
        auto& image = *build.Panel("Plain", canvas, rect).GetComponent<Engine::UI::Image>();
        image.color = color;
        return image;
    }
    /// Window row of a canvas y (the window counts from the top).
    static int Row(float y) { return 399 - static_cast<int>(y); }

    /// Rows and columns with ink of about `colour` inside the window rect.
    struct Ink {
        // The starting values lie outside the 200 x 400 window, so the first match replaces all
        // four. With no match right stays at -1, which callers must check before they use the
        // rest: Height would be -1000.
        int left = 1000, right = -1, top = 1000, bottom = -1;
        int Height() const { return bottom - top + 1; }
    };
    static Ink InkOf(const SDL_Surface& frame, Colour colour) {
        Ink ink;
        for (int y = 0; y < frame.h; ++y) {
            for (int x = 0; x < frame.w; ++x) {
                const Colour pixel = PixelAt(frame, x, y);
                const int distance =
                    std::abs(pixel.r - colour.r) + std::abs(pixel.g - colour.g) + std::abs(pixel.b - colour.b);
                // The three differences add up to at most 765, and alpha is left out. Against red,
                // a pixel of 136, 0, 0 is 119 away and counts, while 135, 0, 0 does not, so on
                // black the faint rim of a letter is ignored.
                if (distance < 120) {
                    ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.top, y),
                           std::max(ink.bottom, y)};
                }
            }
        }
        return ink;
    }

    Testing::UiBuilder build{world};
    std::unique_ptr<Engine::Sdl::UiLayer> ui;
};

TEST_F(UiLayerTest, ImagesDrawBackToFrontOverTheSpritesAndCanvasesBySortOrder) {
    AddCamera();
    Testing::WritePng(assets.Path() / "blue.png", 40, 40, [](int, int) { return kBlue; });
    AddSprite("blue.png", {0.0f, 0.0f, 0.0f}); // window (80..120, 180..220)
    Engine::GameObject& top = Canvas(5);
    Plain(top, {0, 0, 60, 60}, Color(0.0f, 1.0f, 0.0f));
    Engine::GameObject& bottom = Canvas(0); // made later, drawn first
    Plain(bottom, {0, 0, 100, 100}, Color(1.0f, 0.0f, 0.0f));
    Plain(bottom, {90, 190, 20, 20}, Color(1.0f, 1.0f, 1.0f));      // over the sprite
    Plain(bottom, {150, 0, 40, 40}, Color(1.0f, 1.0f, 1.0f, 0.0f)); // a clear hit area
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    // Column 30 lies in both squares, and the canvas with sort order 5 wins; column 80 below is
    // past the green square's 60 and shows the red.
    EXPECT_EQ(PixelAt(*frame, 30, Row(30)), (Colour{0, 255, 0, 255}));
    EXPECT_EQ(PixelAt(*frame, 80, Row(80)), kRed);
    EXPECT_EQ(PixelAt(*frame, 100, 200), Colour::White());
    EXPECT_EQ(PixelAt(*frame, 85, 200), kBlue);
    EXPECT_EQ(PixelAt(*frame, 170, Row(20)), kBlack);
}

TEST_F(UiLayerTest, APictureStretchesOverItsRectAndAFilledOneIsCroppedNotSquashed) {
    Engine::GameObject& canvas = Canvas();
    Picture(canvas, {0, 300, 100, 50}, "halves.png");
    auto& bar = Picture(canvas, {0, 100, 100, 50}, "halves.png");
    bar.type = Engine::UI::Image::Type::Filled;
    // 0.4 of 100 pixels is columns 0 to 39. Had the whole picture been squeezed into them, blue
    // would begin at column 20 and the check at 35 would fail.
    bar.fillAmount = 0.4f;
    auto& missing = Picture(canvas, {120, 100, 40, 40}, "nowhere.png");
    missing.color = Color(0.0f, 0.0f, 1.0f);
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 10, Row(320)), kRed);
    EXPECT_EQ(PixelAt(*frame, 90, Row(320)), kBlue);
    // 40 of the 100 pixels, all from the picture's red left half.
    EXPECT_EQ(PixelAt(*frame, 5, Row(120)), kRed);
    EXPECT_EQ(PixelAt(*frame, 35, Row(120)), kRed);
    EXPECT_EQ(PixelAt(*frame, 45, Row(120)), kBlack);
    // A picture that cannot be loaded is a rectangle of its colour.
    EXPECT_EQ(PixelAt(*frame, 140, Row(120)), kBlue);
}

TEST_F(UiLayerTest, ReadFromTheRightABarFillsFromTheRightAndATurnedPictureIsItsMirrorImage) {
    Engine::GameObject& canvas = Canvas();
    // The canvas is 200 units wide, so a rect from 0 to 100 lands on columns 100 to 199.
    canvas.GetComponent<Engine::UI::Canvas>()->rightToLeft = true;
    // Placed at the left, each is drawn at the right: the layout is mirrored.
    Picture(canvas, {0, 300, 100, 50}, "halves.png");
    Picture(canvas, {0, 200, 100, 50}, "halves.png").mirrorsInRightToLeft = true;
    auto& bar = Picture(canvas, {0, 100, 100, 50}, "halves.png");
    bar.type = Engine::UI::Image::Type::Filled;
    // The bar takes columns 160 to 199. A squeezed picture would be red up to column 179, so blue
    // at 165 shows that it is cropped here too.
    bar.fillAmount = 0.4f;
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 110, Row(320)), kRed) << "a picture keeps its own way round";
    EXPECT_EQ(PixelAt(*frame, 190, Row(320)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 110, Row(220)), kBlue) << "unless it is turned with the layout";
    EXPECT_EQ(PixelAt(*frame, 190, Row(220)), kRed);
    // 40 of the 100 pixels at the right, from the picture's blue right half.
    EXPECT_EQ(PixelAt(*frame, 195, Row(120)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 165, Row(120)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 155, Row(120)), kBlack);
}

TEST_F(UiLayerTest, ARadialImageShowsThePartOfItsPictureSweptClockwiseFromTwelve) {
    Testing::WritePng(assets.Path() / "white.png", 40, 40, [](int, int) { return Colour::White(); });
    Engine::GameObject& canvas = Canvas();
    auto& quarter = Picture(canvas, {0, 200, 100, 100}, "white.png");
    quarter.type = Engine::UI::Image::Type::Radial;
    // A quarter is a sweep of 90 degrees from the top. Around the centre (50, 250) the checked
    // points lie at 45 degrees, which shows, and at 315 and 135, which do not.
    quarter.fillAmount = 0.25f;
    auto& most = Picture(canvas, {100, 200, 100, 100}, "white.png");
    most.type = Engine::UI::Image::Type::Radial;
    // 0.9 of a turn is 324 degrees. The point (140, 295) is 10 left of and 45 above the centre
    // (150, 250), at about 347 degrees, so it stays black.
    most.fillAmount = 0.9f;
    most.color = Color(0.0f, 0.0f, 1.0f);
    auto& none = Picture(canvas, {0, 0, 100, 100}, "white.png");
    none.type = Engine::UI::Image::Type::Radial;
    none.fillAmount = 0.0f;
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 75, Row(275)), Colour::White()) << "the upper right quarter";
    EXPECT_EQ(PixelAt(*frame, 25, Row(275)), kBlack);
    EXPECT_EQ(PixelAt(*frame, 75, Row(225)), kBlack);
    EXPECT_EQ(PixelAt(*frame, 175, Row(225)), kBlue) << "tinted, nine tenths round";
    EXPECT_EQ(PixelAt(*frame, 125, Row(225)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 140, Row(295)), kBlack) << "the last tenth, just left of twelve";
    EXPECT_EQ(PixelAt(*frame, 50, Row(50)), kBlack) << "nothing at all";
}

TEST_F(UiLayerTest, WhatIsBelowShowsThroughThePicturesTransparentPartsOnly) {
    Testing::WritePng(assets.Path() / "half-clear.png", 40, 20, [](int x, int) {
        // The clear half is green behind its zero alpha, so a copy that ignored alpha would show
        // up as green.
        return x < 20 ? kBlue : Colour{0, 255, 0, 0};
    });
    Engine::GameObject& canvas = Canvas();
    Plain(canvas, {0, 0, 200, 100}, Color(1.0f, 0.0f, 0.0f));
    Picture(canvas, {0, 0, 100, 50}, "halves.png"); // opaque: covers
    Picture(canvas, {100, 0, 100, 50}, "half-clear.png");
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 10, Row(25)), kRed) << "the opaque picture's own red";
    // Blue proves the cover, since the picture's red half has the same colour as the rectangle
    // beneath it.
    EXPECT_EQ(PixelAt(*frame, 90, Row(25)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 110, Row(25)), kBlue);
    EXPECT_EQ(PixelAt(*frame, 190, Row(25)), kRed) << "the plain rectangle beneath";
}

TEST_F(UiLayerTest, AScrollViewShowsItsContentOnlyInsideItselfAndWhatFollowsIsDrawnWhole) {
    Engine::GameObject& canvas = Canvas();
    Engine::GameObject& view = build.Element("View", canvas, {0, 100, 200, 100});
    view.AddComponent<Engine::UI::ScrollRect>();
    Plain(view, {0, -50, 200, 200}, Color(1.0f, 0.0f, 0.0f)); // from 50 to 250: half beyond the view
    // Added after the view and to the canvas itself: its 300 to 350 lies outside the view's 100 to
    // 200, so a clip left in force would cut it away.
    Plain(canvas, {0, 300, 200, 50}, Color(0.0f, 0.0f, 1.0f));
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);
    EXPECT_EQ(PixelAt(*frame, 100, Row(150)), kRed);
    EXPECT_EQ(PixelAt(*frame, 100, Row(75)), kBlack) << "below the view";
    EXPECT_EQ(PixelAt(*frame, 100, Row(225)), kBlack) << "above it";
    EXPECT_EQ(PixelAt(*frame, 100, Row(325)), kBlue) << "the clip ends with the view";
}

TEST_F(UiLayerTest, APressedButtonShowsItsPressedTint) {
    Engine::GameObject& canvas = Canvas();
    world.CreateObject("Event System").AddComponent<Engine::UI::EventSystem>();
    auto& button = build.Button("Button", canvas, {50, 50, 100, 100});
    button.colors.pressedColor = Color(0.5f, 0.5f, 0.5f);
    const auto idle = DrawFrame();
    ASSERT_TRUE(idle);
    EXPECT_EQ(PixelAt(*idle, 100, Row(100)), Colour::White());

    // One touch lands in the button's middle, 50 + 100 / 2 = 100 both ways. The pixels are read
    // right after this call, since this is the frame with the touch in it.
    world.RunFrame(kFrame, {{{0, {100.0f, 100.0f}, Engine::TouchPhase::Began}}, {}});
    const auto pressed = window->ReadPixels();
    ASSERT_TRUE(pressed);
    // Half of 255 is 127.5, which comes out as 128.
    EXPECT_EQ(PixelAt(*pressed, 100, Row(100)), (Colour{128, 128, 128, 255}));
}

TEST_F(UiLayerTest, ALabelIsSetInItsColourAlignedInItsRectAndSizedInScreenPixels) {
    Engine::GameObject& canvas = Canvas();
    auto& left = build.Label("Left", canvas, {0, 300, 200, 80}, "Hi");
    left.alignment = Engine::UI::TextAnchor::MiddleLeft;
    left.fontSize = 40.0f;
    left.color = Color(1.0f, 0.0f, 0.0f);
    auto& right = build.Label("Right", canvas, {0, 100, 100, 60}, "Hi");
    right.alignment = Engine::UI::TextAnchor::MiddleRight;
    right.fontSize = 40.0f;
    right.color = Color(0.0f, 0.0f, 1.0f);
    // Twice the size (and the rect twice as big, 200 x 120): the object's
    // scale doubles its pixels per canvas unit.
    right.GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    const auto frame = DrawFrame();
    ASSERT_TRUE(frame);

    const Ink red = InkOf(*frame, kRed);
    ASSERT_GE(red.right, 0) << "the left label drew nothing";
    EXPECT_LT(red.left, 10);
    EXPECT_LT(red.right, 100);
    // The label's rect spans 300 to 380, so its ink has to lie between rows 19 and 99.
    EXPECT_GT(red.top, Row(380));
    EXPECT_LT(red.bottom, Row(300));

    const Ink blue = InkOf(*frame, kBlue);
    ASSERT_GE(blue.right, 0) << "the right label drew nothing";
    EXPECT_GT(blue.left, 100);
    // Both labels have font size 40, so the scale alone makes the difference; four pixels are
    // allowed for rounding and soft edges.
    EXPECT_NEAR(static_cast<double>(blue.Height()), 2.0 * red.Height(), 4.0);
}

} // namespace

// A translucent shade under an opaque panel is not blended where the panel
// covers it: the frame is the shade's, with the panel's pixels over it,
// whole pixels or not, for a panel inside the shade, across its edge, or
// beside it.
TEST_F(UiLayerTest, AShadeUnderAPanelShowsTheSameFrameAsOneBlendedEverywhere) {
    const Color cream = Color::FromRgb(0xFFF6E5);
    struct Case {
        Rect shade;
        Rect panel;
    };
    const Case cases[] = {
        {{0, 0, 200, 400}, {20, 100, 160, 200}},        {{0, 0, 200, 400}, {20.5f, 100.25f, 159.5f, 200.75f}},
        {{10.5f, 20, 150, 300.5f}, {50, 60, 100, 100}}, {{0, 0, 120, 400}, {100, 100, 100, 100}},
        {{0, 0, 100, 400}, {120, 100, 60, 100}},
    };
    // In the fourth case the panel overlaps the shade from column 100 to 120; in the fifth a gap
    // of 20 columns lies between them.
    for (const Case& c : cases) {
        const auto frameOf = [&](float shadeAlpha, float panelAlpha) {
            // frameOf runs three times for each case, so the objects of the frame before have to
            // go first or they would be drawn again.
            world.DestroyEverything();
            Engine::GameObject& canvas = Canvas();
            Plain(canvas, {0, 0, 200, 400}, Color(1.0f, 0.0f, 0.0f));
            // An alpha of 0 leaves the element in place but unseen, so the three frames of a case
            // differ in nothing but the two alphas.
            Plain(canvas, c.shade, Color(0.0f, 0.0f, 0.0f, shadeAlpha));
            Plain(canvas, c.panel, Color(cream.r, cream.g, cream.b, panelAlpha));
            return DrawFrame();
        };
        const auto shadeAlone = frameOf(0.7f, 0.0f);
        const auto panelAlone = frameOf(0.0f, 1.0f);
        const auto both = frameOf(0.7f, 1.0f);
        ASSERT_TRUE(shadeAlone && panelAlone && both);
        const Colour panel = Engine::Sdl::UiLayer::ToColour(cream);
        int wrong = 0;
        for (int y = 0; y < both->h; ++y) {
            for (int x = 0; x < both->w; ++x) {
                // The panel's frame serves as a mask: where it shows exactly the panel's colour,
                // the panel is expected, and elsewhere the shade's frame. At (5, 5) in the first
                // case that is the red ground at three tenths, about 76. There is no third choice,
                // so an edge pixel that mixes panel and shade counts as wrong.
                const Colour expected = PixelAt(*panelAlone, x, y) == panel ? panel : PixelAt(*shadeAlone, x, y);
                // Counting keeps a failure to one message for the case instead of up to 80,000,
                // one for each pixel.
                wrong += PixelAt(*both, x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "shade " << c.shade.x << ", " << c.shade.y << "; panel " << c.panel.x << ", "
                            << c.panel.y;
    }
}
