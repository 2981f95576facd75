/*
 * Builds small worlds of canvases and pictures and checks the list of elements to draw: their
 * order, pixel rectangles and colours, and which of them a tap reaches. CollectDrawList is called
 * anew after a change, as its elements carry values worked out at the time of the call. Drawing
 * and tapping have to agree, so one test derives the tap's target from the draw list and compares
 * it with TopmostRaycastTarget.
 */
#include "platform/ui/DrawList.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace {

using Engine::Rect;
using namespace Engine::UI;

class DrawListTest : public Testing::WorldFixture {
protected:
    Engine::GameObject& Canvased(const std::string& name, int sortOrder) {
        Engine::GameObject& object = Make(name);
        object.AddComponent<Canvas>().sortOrder = sortOrder;
        return object;
    }
    Engine::GameObject& Picture(const std::string& name, Engine::GameObject& parent, Rect rect) {
        return Testing::UiBuilder(world).Panel(name, parent, rect);
    }
    // The list runs from back to front, so the names do too.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const UiElement& element : CollectDrawList(world)) {
            names.push_back(element.graphic->GetGameObject().Name());
        }
        return names;
    }
};

TEST_F(DrawListTest, ListsWhatIsShownBackToFront) {
    // Made before the screen but with a higher order, so its popup has to come out last: the sort
    // order decides, not the order of making.
    Engine::GameObject& overlay = Canvased("overlay", 2);
    Engine::GameObject& screen = Canvased("screen", 0);
    Picture("popup", overlay, {0, 0, 10, 10});
    Engine::GameObject& background = Picture("background", screen, {0, 0, 1080, 1920});
    Picture("card", background, {10, 10, 100, 100});
    Picture("hidden", background, {0, 0, 10, 10}).SetActive(false);
    Engine::GameObject& label = Make("label", &screen);
    label.AddComponent<RectTransform>();
    label.AddComponent<Text>();
    Engine::GameObject& nested = Make("nested", &background);
    // A canvas inside another sorts by its own order: 1 puts it after everything in the screen,
    // the label included, though its parent is drawn first.
    nested.AddComponent<Canvas>().sortOrder = 1;
    Picture("in nested", nested, {0, 0, 10, 10});
    // Neither an inactive picture nor one already given to Destroy may be listed.
    world.Destroy(Picture("going", screen, {0, 0, 10, 10}));
    Canvased("off", 9).SetActive(false);

    EXPECT_EQ(Names(), (std::vector<std::string>{"background", "card", "label", "in nested", "popup"}));
}

TEST_F(DrawListTest, ElementsCarryTheirPixelsTintAndFill) {
    // The layout is 1920 units high and the screen 1080 pixels: 1080 / 1920 = 0.5625.
    world.SetScreen({1920, 1080}); // the portrait layout on a landscape screen: 0.5625 pixels a unit
    Engine::GameObject& screen = Canvased("screen", 0);
    Engine::GameObject& bar = Picture("bar", screen, {0, 0, 800, 100});
    Image& barImage = *bar.GetComponent<Image>();
    barImage.type = Image::Type::Filled;
    barImage.fillAmount = 0.25f;
    barImage.color = Color::FromRgb(0xFF8000);
    Engine::GameObject& buttonObject = Picture("button", screen, {0, 200, 200, 100});
    auto& button = buttonObject.AddComponent<Button>();
    button.interactable = false;

    const std::vector<UiElement> elements = CollectDrawList(world);
    ASSERT_EQ(elements.size(), 2u);
    const UiElement& drawnBar = elements[0];
    EXPECT_EQ(drawnBar.image, &barImage);
    EXPECT_EQ(drawnBar.text, nullptr);
    EXPECT_FLOAT_EQ(drawnBar.pixelScale, 0.5625f);
    // 800 units * 0.5625 = 450 pixels. The fill narrows only the visible part, 450 * 0.25 = 112.5,
    // and leaves the full rectangle as it is.
    EXPECT_FLOAT_EQ(drawnBar.rect.width, 450.0f);
    EXPECT_FLOAT_EQ(drawnBar.visibleRect.width, 112.5f);
    EXPECT_EQ(drawnBar.color, barImage.color) << "no control, no tint";
    EXPECT_EQ(elements[1].color, button.colors.disabledColor);

    // The elements collected above keep the old tint; a new list shows the change.
    button.interactable = true;
    EXPECT_EQ(CollectDrawList(world)[1].color, button.colors.normalColor);
}

TEST_F(DrawListTest, AStampedImageIsItsPictureAtEachStampInThePicturesOwnPlacesEvenReadFromTheRight) {
    Engine::GameObject& screen = Canvased("screen", 0);
    Picture("under", screen, {0, 0, 1080, 1920});
    // Off the middle, so that a mirrored layout would move it.
    Image& prints = *Picture("prints", screen, {100, 200, 400, 800}).GetComponent<Image>();
    prints.type = Image::Type::Stamped;
    // A share of the picture's width: 0.1 * 400 gives squares of 40, reaching 20 to each side of
    // the stamp's place.
    prints.stampSize = 0.1f;
    prints.color = {1.0f, 1.0f, 1.0f, 0.5f};
    // Each stamp has a place, as a share of the picture's width and height, and an alpha. The
    // second lies at 0.5 * 400 = 200 across and 0.25 * 800 = 200 down. The last one's alpha of 3
    // is there to be capped.
    prints.stamps = {{{0.0f, 0.0f}, 1.0f}, {{0.5f, 0.25f}, 0.5f}, {{1.0f, 1.0f}, 3.0f}};
    Picture("over", screen, {0, 0, 10, 10});

    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "read from the right" : "read from the left");
        screen.GetComponent<Canvas>()->rightToLeft = rightToLeft;
        const std::vector<UiElement> elements = CollectDrawList(world);
        ASSERT_EQ(elements.size(), 5u) << "the stamps in the image's place in the drawing order";
        EXPECT_EQ(elements[0].graphic->GetGameObject().Name(), "under");
        EXPECT_EQ(elements[4].graphic->GetGameObject().Name(), "over");
        // Asked for again on each pass, because the reading direction may move the picture as a
        // whole. The stamps are measured from its left edge both times, so they must not be
        // mirrored inside it.
        const Rect whole = *Engine::UI::ScreenRectOf(prints.GetGameObject());
        const Rect expected[] = {{whole.x - 20, whole.y - 20, 40, 40},
                                 {whole.x + 200 - 20, whole.y + 200 - 20, 40, 40},
                                 {whole.x + 400 - 20, whole.y + 800 - 20, 40, 40}};
        // 0.5 * 1, 0.5 * 0.5, and 0.5 * 3 with the 3 cut to 1.
        const float alphas[] = {0.5f, 0.25f, 0.5f};
        for (int i = 0; i < 3; ++i) {
            // One further on, since the picture underneath is element 0.
            const UiElement& stamp = elements[static_cast<std::size_t>(i) + 1];
            EXPECT_EQ(stamp.image, &prints);
            EXPECT_EQ(stamp.rect, expected[i]) << i;
            EXPECT_EQ(stamp.visibleRect, stamp.rect) << i;
            EXPECT_FLOAT_EQ(stamp.color.a, alphas[i]) << i << ": the image's alpha times the stamp's, at most 1";
        }
    }
}

TEST_F(DrawListTest, ATapReachesTheLastRaycastTargetDrawnUnderIt) {
    // Overlapping canvases of equal and different orders, a nested canvas,
    // a picture that lets taps through, hidden and going ones.
    Engine::GameObject& screen = Canvased("screen", 0);
    Engine::GameObject& twin = Canvased("twin", 0);
    Engine::GameObject& overlay = Canvased("overlay", 3);
    Engine::GameObject& background = Picture("background", screen, {0, 0, 1080, 1920});
    Picture("card", background, {100, 100, 400, 400});
    Picture("twin card", twin, {300, 300, 400, 400});
    Picture("see-through", twin, {0, 0, 200, 200}).GetComponent<Image>()->raycastTarget = false;
    Engine::GameObject& nested = Make("nested", &background);
    nested.AddComponent<Canvas>().sortOrder = 5;
    Picture("in nested", nested, {600, 600, 200, 200});
    Picture("popup", overlay, {500, 0, 300, 900});
    Picture("hidden", overlay, {0, 1000, 900, 900}).SetActive(false);
    world.Destroy(Picture("going", overlay, {0, 1500, 500, 400}));

    // 11 columns by 19 rows of points, at fifties so that none falls on the edge of a picture.
    for (float x = 50; x < 1080; x += 100) {
        for (float y = 50; y < 1920; y += 100) {
            const std::vector<UiElement> drawn = CollectDrawList(world);
            const Graphic* expected = nullptr;
            for (const UiElement& element : drawn) {
                // Later elements are drawn over earlier ones, so the last match wins. It stays
                // null when nothing there takes taps.
                if (element.graphic->raycastTarget && Engine::UI::Contains(element.rect, {x, y})) {
                    expected = element.graphic;
                }
            }
            ASSERT_EQ(TopmostRaycastTarget(world, {x, y}), expected) << x << ", " << y;
        }
    }
    // Fixed answers, in case the list and the tap were wrong in the same way. Here the nested
    // canvas, order 5, lies over the popup, order 3.
    EXPECT_EQ(TopmostRaycastTarget(world, {650, 650})->GetGameObject().Name(), "in nested");
    EXPECT_EQ(TopmostRaycastTarget(world, {550, 350})->GetGameObject().Name(), "popup");
    // Both cards cover this point on canvases of equal order; the canvas made later is on top.
    EXPECT_EQ(TopmostRaycastTarget(world, {350, 350})->GetGameObject().Name(), "twin card");
    // The see-through picture covers this point but lets the tap pass.
    EXPECT_EQ(TopmostRaycastTarget(world, {50, 50})->GetGameObject().Name(), "background");
}

TEST_F(DrawListTest, ARoundPictureTakesTapsOnlyInsideTheShapeItDraws) {
    Engine::GameObject& screen = Canvased("screen", 0);
    Engine::GameObject& ground = Picture("ground", screen, {0, 0, 1080, 1920});
    // A circle of radius 100 around (200, 200). A point 97 to the right is inside; (275, 275) is
    // within the square, but 75 * 1.414 is about 106 from the middle and so outside.
    Picture("icon", ground, {100, 100, 200, 200}).GetComponent<Image>()->roundHitArea = true;
    // The ends are half circles of radius 50, the left one around (150, 1050). (110, 1050) is 40
    // away and inside; (104, 1096) is about 65 away and falls through to the ground.
    Picture("pill", ground, {100, 1000, 600, 100}).GetComponent<Image>()->roundHitArea = true;
    struct Case {
        const char* where;
        Engine::Vector2 at;
        const char* reached;
    };
    const Case cases[] = {
        {"the icon's middle", {200, 200}, "icon"},
        {"just inside its rim", {200 + 97, 200}, "icon"},
        {"the corner of its square", {110, 110}, "ground"},
        {"off its rim on the diagonal", {200 + 75, 200 + 75}, "ground"},
        {"the pill's long middle", {400, 1090}, "pill"},
        {"inside its round end", {110, 1050}, "pill"},
        {"the corner beside that end", {104, 1096}, "ground"},
    };
    for (const Case& c : cases) {
        // The ground covers the whole layout, so these points have a target to dereference even
        // where the round shape is missed.
        EXPECT_EQ(TopmostRaycastTarget(world, c.at)->GetGameObject().Name(), c.reached) << c.where;
    }
}

} // namespace
