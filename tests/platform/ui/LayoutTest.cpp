/*
 * Checks where layout puts elements on screen, in pixels with the origin at the lower left. Tests
 * build a small hierarchy under one canvas, change the screen, the canvas or an element, and
 * compare each resulting rectangle with one worked out by hand. Rectangles are asked for directly
 * without stepping a frame, so a change has to show in the very next query. The grid tests add a
 * parent that places its children itself, and the scale table runs one layout over many screens.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/WorldFixture.h"

#include <cmath>
#include <string>

namespace {

using Engine::Rect;
using Engine::Vector2;
using namespace Engine::UI;

// The assertion on a missing rectangle leaves this helper but not the calling test, which goes on
// with its next check. The object's name is added to each message because one test often checks
// several elements.
void ExpectRect(const Engine::GameObject& object, Rect expected) {
    const std::optional<Rect> rect = ScreenRectOf(object);
    ASSERT_TRUE(rect.has_value()) << object.Name();
    EXPECT_NEAR(rect->x, expected.x, 0.01f) << object.Name();
    EXPECT_NEAR(rect->y, expected.y, 0.01f) << object.Name();
    EXPECT_NEAR(rect->width, expected.width, 0.01f) << object.Name();
    EXPECT_NEAR(rect->height, expected.height, 0.01f) << object.Name();
}

class LayoutTest : public Testing::WorldFixture {
protected:
    LayoutTest() {
        canvasObject = &Make("canvas");
        canvas = &canvasObject->AddComponent<Canvas>();
    }

    Engine::GameObject& Element(const std::string& name, Engine::GameObject& parent, Vector2 anchorMin,
                                Vector2 anchorMax, Vector2 sizeDelta, Vector2 position = {},
                                Vector2 pivot = {0.5f, 0.5f}) {
        Engine::GameObject& object = Make(name, &parent);
        auto& rect = object.AddComponent<RectTransform>();
        rect.anchorMin = anchorMin;
        rect.anchorMax = anchorMax;
        rect.sizeDelta = sizeDelta;
        rect.pivot = pivot;
        // The position is the offset of the pivot from the anchor point, in canvas units. Where
        // the anchors are apart, the size is added to the span between them, so a negative size
        // makes the element smaller than that span.
        rect.SetAnchoredPosition(position);
        return object;
    }

    Engine::GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(LayoutTest, AnchorsPivotSizeAndPositionPlaceElementsInTheirParent) {
    // On the reference screen itself, one canvas unit is one pixel.
    auto& centred = Element("centred", *canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {10, 20});
    auto& corner = Element("corner", *canvasObject, {1, 1}, {1, 1}, {300, 150}, {-20, -30}, {1, 1});
    auto& stretched = Element("stretched", *canvasObject, {0, 0}, {1, 1}, {-100, -300}, {-10, 50});
    auto& leftHalf = Element("left half", stretched, {0, 0}, {0.5f, 1}, {0, 0}, {}, {0, 0});
    auto& nested = Element("nested", centred, {0, 0}, {0, 0}, {40, 40}, {0, 0}, {0, 0});

    // The pivot is at 540 + 10 and 960 + 20, and half of 200 by 100 is taken off to reach the
    // lower left corner.
    ExpectRect(centred, {450, 930, 200, 100});
    ExpectRect(corner, {760, 1740, 300, 150});
    // The width is 1080 - 100 and the height 1920 - 300. The centre is at 530 and 1010, which puts
    // the lower left corner at 40 and 200.
    ExpectRect(stretched, {40, 200, 980, 1620});
    ExpectRect(leftHalf, {40, 200, 490, 1620});
    ExpectRect(nested, {450, 930, 40, 40});
    ExpectRect(*canvasObject, {0, 0, 1080, 1920});
    // An object without a RectTransform gives no rectangle rather than an empty one.
    EXPECT_FALSE(ScreenRectOf(Make("not ui")).has_value());
}

TEST_F(LayoutTest, TheTransformMovesAndScalesTheElementAboutItsPivotButRotationIsIgnored) {
    auto& element = Element("element", *canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100});
    auto& child = Element("child", element, {1, 1}, {1, 1}, {20, 20}, {}, {1, 1});
    Engine::Transform& transform = element.GetTransform();

    transform.SetLocalPosition({100, -50, 3}); // what a position tween writes
    ExpectRect(element, {540, 860, 200, 100});
    transform.SetLocalScale({2, 0.5f, 1});
    transform.SetLocalRotation(30);
    // The pivot stays at 640, 910 while the size becomes 400 by 50, so the left edge is 640 - 200
    // and the bottom 910 - 25. The 30 degree turn changes nothing.
    ExpectRect(element, {440, 885, 400, 50});
    // The child hangs from the scaled parent's upper right corner at 840, 935, and its 20 by 20
    // becomes 40 by 10.
    ExpectRect(child, {800, 925, 40, 10}); // children scale with their parent
}

struct ScreenCase {
    // Becomes part of the generated test's name, so it has to be unique in the list and hold no
    // spaces or punctuation.
    const char* name;
    Engine::ScreenSize screen;
    ScreenMatchMode mode;
    float match;
    // The expected pixels per canvas unit, written out by hand for each case rather than computed
    // from the mode.
    float scale;
    bool turnsWithScreen = false;
};

class ReferenceResolutionTest : public LayoutTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ReferenceResolutionTest, TheReferenceLayoutIsScaledToTheScreen) {
    const ScreenCase& c = GetParam();
    world.SetScreen(c.screen);
    canvas->screenMatchMode = c.mode;
    canvas->matchWidthOrHeight = c.match;
    canvas->turnsWithScreen = c.turnsWithScreen;
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-4f);

    // A reference-sized panel in the middle, a button pinned to the top-right corner.
    auto& panel = Element("panel", *canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {1080, 1920});
    auto& corner = Element("corner", *canvasObject, {1, 1}, {1, 1}, {100, 100}, {-10, -10}, {1, 1});
    const float w = static_cast<float>(c.screen.width);
    const float h = static_cast<float>(c.screen.height);
    // The panel keeps its reference shape and stays centred even when it does not fill the screen.
    // At 1920 x 1080 and a scale of 0.5625 it is 607.5 by 1080 with its left edge at 656.25; where
    // the scale covers the screen instead, its bottom is below zero.
    ExpectRect(panel, {(w - 1080 * c.scale) / 2, (h - 1920 * c.scale) / 2, 1080 * c.scale, 1920 * c.scale});
    // The 110 is the button's 100 units plus its 10 unit margin. Both scale, while the corner they
    // are measured from is the real edge of the screen.
    ExpectRect(corner, {w - 110 * c.scale, h - 110 * c.scale, 100 * c.scale, 100 * c.scale});
}

// Expand takes the smaller of the width and height ratios and Shrink the larger. The tablet has
// 1536 / 1080 = 1.42 and 2048 / 1920 = 1.07, so it gets 1.07. Halfway between matching width and
// height is a geometric mean: 1.7778 times 0.5625 is 1, whose root is 1, whereas a plain average
// would give 1.17.
INSTANTIATE_TEST_SUITE_P(
    Screens, ReferenceResolutionTest,
    ::testing::Values(
        ScreenCase{"Reference", {1080, 1920}, ScreenMatchMode::Expand, 0, 1.0f},
        ScreenCase{"SmallPhone", {540, 960}, ScreenMatchMode::Expand, 0, 0.5f},
        ScreenCase{"TallPhone", {1080, 2400}, ScreenMatchMode::Expand, 0, 1.0f},
        ScreenCase{"Tablet", {1536, 2048}, ScreenMatchMode::Expand, 0, 2048.0f / 1920.0f},
        ScreenCase{"LandscapeFits", {1920, 1080}, ScreenMatchMode::Expand, 0, 0.5625f},
        ScreenCase{"LandscapeCovers", {1920, 1080}, ScreenMatchMode::Shrink, 0, 1920.0f / 1080.0f},
        ScreenCase{"LandscapeMatchWidth", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0, 1920.0f / 1080.0f},
        ScreenCase{"LandscapeMatchHeight", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 1, 0.5625f},
        ScreenCase{"LandscapeHalfway", {1920, 1080}, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},
        // Turned with the screen, a phone or a tablet on its side keeps the
        // scale it has upright: its short side still spans 1080 units.
        ScreenCase{"PhoneUprightTurning", {390, 844}, ScreenMatchMode::Expand, 0, 390.0f / 1080.0f, true},
        ScreenCase{"PhoneOnItsSide", {844, 390}, ScreenMatchMode::Expand, 0, 390.0f / 1080.0f, true},
        ScreenCase{"TabletOnItsSide", {1180, 820}, ScreenMatchMode::Expand, 0, 1180.0f / 1920.0f, true},
        ScreenCase{"SquareStaysUpright", {1000, 1000}, ScreenMatchMode::Expand, 0, 1000.0f / 1920.0f, true}),
    [](const ::testing::TestParamInfo<ScreenCase>& param) { return std::string(param.param.name); });

TEST_F(LayoutTest, AStretchedElementFollowsTheScreenFromPortraitToLandscape) {
    auto& bar = Element("top bar", *canvasObject, {0, 1}, {1, 1}, {0, 200}, {}, {0.5f, 1});
    ExpectRect(bar, {0, 1720, 1080, 200});
    world.SetScreen({1920, 1080}); // the same layout, turned
    // The anchors stretch the bar across the whole 1920 pixels, but its height is in units and
    // shrinks with the scale to 112.5.
    ExpectRect(bar, {0, 1080 - 200 * 0.5625f, 1920, 200 * 0.5625f});
}

TEST_F(LayoutTest, OnALandscapeScreenAnElementTakesItsLandscapePlaceAndWhatMovesItMovesItThereToo) {
    canvas->turnsWithScreen = true;
    // Under the title upright; in the right half on its side.
    auto& panel = Element("panel", *canvasObject, {0.5f, 1}, {0.5f, 1}, {800, 600}, {0, -300}, {0.5f, 1});
    auto& inside = Element("inside", panel, {0, 0}, {1, 0}, {0, 100}, {}, {0.5f, 0});
    // 40 in from the right edge: the shift undoes the portrait position.
    panel.GetComponent<RectTransform>()->landscape =
        LandscapeRect{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {900, 700}, {-40, 300}};

    ExpectRect(panel, {140, 1020, 800, 600});
    world.SetScreen({1920, 1080});
    // The landscape shift is added to the element's own position: (-40, 300) plus (0, -300) leaves
    // 40 in from the right and no vertical offset. The turned reference is 1920 x 1080, so one
    // unit is still one pixel.
    ExpectRect(panel, {1920 - 40 - 900, 190, 900, 700});
    ExpectRect(inside, {980, 190, 900, 100});                   // its children follow the landscape rectangle
    panel.GetTransform().SetLocalPosition({-10, -300 + 20, 0}); // a tween nudging it
    // The position is now (-10, -280), which with the shift makes (-50, 20), so the panel moves 10
    // left and 20 up. The same change shows when the screen is upright again below.
    ExpectRect(panel, {970, 210, 900, 700});
    world.SetScreen({1080, 1920});
    ExpectRect(panel, {130, 1040, 800, 600});
}

TEST_F(LayoutTest, AGridTakesItsLandscapeCellsOnALandscapeScreen) {
    auto& area = Element("area", *canvasObject, {0, 0}, {1, 1}, {0, 0});
    auto& grid = area.AddComponent<GridLayoutGroup>();
    grid.cellSize = {480, 436};
    grid.constraintCount = 2;
    grid.childAlignment = TextAnchor::UpperLeft;
    grid.landscape = GridLayoutGroup::Cells{{380, 345}, {20, 10}, 3};
    std::vector<Engine::GameObject*> tiles;
    for (int i = 0; i < 4; ++i) {
        tiles.push_back(&Element("tile " + std::to_string(i), area, {0, 0}, {0, 0}, {1, 1}));
    }
    ExpectRect(*tiles[2], {0, 1920 - 872, 480, 436});
    canvas->turnsWithScreen = true;
    world.SetScreen({1920, 1080});
    // Two steps of 380 plus the 20 gap put the third tile at 800, still in the first row. The
    // fourth starts the second row, 345 + 10 + 345 = 700 below the top.
    ExpectRect(*tiles[2], {800, 1080 - 345, 380, 345}); // three to a row
    ExpectRect(*tiles[3], {0, 1080 - 700, 380, 345});

    // In an area too short for two rows the cells shrink, keeping their shape.
    grid.shrinksToFit = true;
    grid.padding.top = 500; // 580 units left, and the rows need 700
    const float fit = 580.0f / 700.0f;
    ExpectRect(*tiles[3], {0, 0, 380 * fit, 345 * fit});
    // The gaps shrink by the same factor as the cells, so a step is 400 times the fit. If the gaps
    // kept their size, the two rows would not fit in the 580 units exactly.
    ExpectRect(*tiles[2], {2 * 400 * fit, 580 - 345 * fit, 380 * fit, 345 * fit});
}

TEST_F(LayoutTest, WhatKeepsToTheSafeAreaStaysClearOfTheNotchWhileTheBackgroundCoversTheScreen) {
    // A phone of 1170 x 2532 pixels, three to a unit of its own: a notch
    // on top and the home bar below; on its side, the notch on the left.
    canvas->turnsWithScreen = true;
    world.SetScreen({1170, 2532});
    // The insets are in screen pixels, in the order left, right, top, bottom, and are not
    // multiplied by the canvas scale in the expected rectangles below.
    world.SetSafeInsets({0, 0, 141, 102});
    auto& background = Element("background", *canvasObject, {0, 0}, {1, 1}, {0, 0});
    auto& bar = Element("bar", *canvasObject, {0, 1}, {1, 1}, {0, 200}, {}, {0.5f, 1});
    auto& corner = Element("corner", *canvasObject, {1, 0}, {1, 0}, {150, 150}, {-10, 10}, {1, 0});
    auto& inBar = Element("in bar", bar, {0, 0.5f}, {0, 0.5f}, {150, 150}, {30, 0}, {0, 0.5f});
    for (auto* kept : {&bar, &corner}) {
        kept->GetComponent<RectTransform>()->insideSafeArea = true;
    }
    const float scale = 1170.0f / 1080.0f;
    ExpectRect(background, {0, 0, 1170, 2532});
    ExpectRect(bar, {0, 2532 - 141 - 200 * scale, 1170, 200 * scale});
    // This element is not marked for the safe area itself; it is clear of the notch because its
    // parent has moved. Its centre is 100 units below the bar's top, and half its height adds the
    // other 75.
    ExpectRect(inBar, {30 * scale, 2532 - 141 - 175 * scale, 150 * scale, 150 * scale});
    ExpectRect(corner, {1170 - 160 * scale, 102 + 10 * scale, 150 * scale, 150 * scale});

    world.SetScreen({2532, 1170});
    world.SetSafeInsets({141, 0, 0, 63});
    ExpectRect(corner, {2532 - 160 * scale, 63 + 10 * scale, 150 * scale, 150 * scale});
    canvas->rightToLeft = true; // the corner goes left, and stays clear of the notch there
    // The insets belong to the physical screen and are not mirrored with the layout. The corner's
    // 10 unit margin changes sides and is then measured from the notch's 141 pixels.
    ExpectRect(corner, {141 + 10 * scale, 63 + 10 * scale, 150 * scale, 150 * scale});
    ExpectRect(background, {0, 0, 2532, 1170});
}

TEST_F(LayoutTest, ARightToLeftCanvasMirrorsRowsPairsAndWhatIsInsideThem) {
    canvas->rightToLeft = true;
    // A row of label and value, a pair of buttons, and a slider with its handle.
    auto& row = Element("row", *canvasObject, {0, 1}, {1, 1}, {-100, 100}, {0, -50}, {0.5f, 1});
    auto& caption = Element("caption", row, {0, 0}, {0, 1}, {400, 0}, {20, 0}, {0, 0.5f});
    auto& value = Element("value", row, {1, 0.5f}, {1, 0.5f}, {200, 80}, {-10, 0}, {1, 0.5f});
    auto& back = Element("back", *canvasObject, {0.5f, 0}, {0.5f, 0}, {240, 200}, {-190, 300});
    auto& play = Element("play", *canvasObject, {0.5f, 0}, {0.5f, 0}, {240, 200}, {190, 300});
    auto& slider = Element("slider", *canvasObject, {0, 0.5f}, {0, 0.5f}, {600, 60}, {100, 0}, {0, 0.5f});
    auto& handle = Element("handle", slider, {0.25f, 0.5f}, {0.25f, 0.5f}, {60, 60});

    // The row spans 50 to 1030. Read from the left the caption starts 20 in from 50; mirrored, it
    // ends 20 in from 1030, so its left edge is at 1030 - 420 = 610. Vertical places do not
    // change.
    ExpectRect(caption, {50 + 980 - 420, 1770, 400, 100});
    ExpectRect(value, {60, 1780, 200, 80});
    ExpectRect(back, {540 + 190 - 120, 200, 240, 200});
    ExpectRect(play, {540 - 190 - 120, 200, 240, 200});
    ExpectRect(slider, {1080 - 100 - 600, 930, 600, 60});
    ExpectRect(handle, {380 + 450 - 30, 930, 60, 60}); // a quarter along from its right: it runs from the right

    canvas->rightToLeft = false;
    // Switching the flag back restores the first layout, so mirroring must not be written into the
    // elements' own anchors or positions.
    ExpectRect(caption, {70, 1770, 400, 100});
    ExpectRect(back, {540 - 190 - 120, 200, 240, 200});
}

TEST_F(LayoutTest, MovingAnElementUnderAMirroredParentKeepsItsPlaceOnScreen) {
    canvas->rightToLeft = true;
    auto& from = Element("from", *canvasObject, {0, 0}, {0, 0}, {100, 100}, {150, 150}, {0, 0});
    auto& to = Element("to", *canvasObject, {1, 1}, {1, 1}, {300, 300}, {-50, -50}, {1, 1});
    auto& coin = Element("coin", from, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 40}, {10, 0});
    // Copied before the move, since the same query afterwards would give the new place. Mirrored,
    // the parent spans 830 to 930 and the coin's offset of 10 points left, so it starts at 850,
    // 180. The new parent has another size, anchor and pivot, so keeping the old position
    // unchanged would make the coin jump.
    const Rect before = *ScreenRectOf(coin);
    SetParentKeepingScreenPlace(coin, to);
    ExpectRect(coin, before);
}

class GridLayoutTest : public LayoutTest {
protected:
    GridLayoutTest() {
        area = &Element("area", *canvasObject, {0, 0}, {0, 0}, {1000, 1000}, {}, {0, 0});
        grid = &area->AddComponent<GridLayoutGroup>();
        grid->cellSize = {200, 100};
        grid->spacing = {20, 10};
        grid->constraintCount = 3;
        // The first value is the left padding and the third the top, which is why the first cell
        // starts at 10 and ends 10 below the area's top.
        grid->padding = {10, 0, 10, 0};
        grid->childAlignment = TextAnchor::UpperLeft;
        for (int i = 0; i < 5; ++i) {
            // The children's own anchors and sizes are the grid's business.
            cells.push_back(&Element("cell " + std::to_string(i), *area, {0, 0}, {1, 1}, {5, 5}));
        }
    }

    Engine::GameObject* area = nullptr;
    GridLayoutGroup* grid = nullptr;
    std::vector<Engine::GameObject*> cells;
};

TEST_F(GridLayoutTest, ChildrenFillTheCellsRowByRowInChildOrder) {
    ExpectRect(*cells[0], {10, 890, 200, 100});
    ExpectRect(*cells[1], {230, 890, 200, 100});
    ExpectRect(*cells[2], {450, 890, 200, 100});
    // The fourth child wraps because a row holds three. A row step is 100 plus the gap of 10,
    // taking 890 down to 780.
    ExpectRect(*cells[3], {10, 780, 200, 100});
    ExpectRect(*cells[4], {230, 780, 200, 100});
}

TEST_F(GridLayoutTest, OnARightToLeftCanvasTheRowsStartOnTheRight) {
    canvas->rightToLeft = true;
    // The area itself (1000 wide at the left edge) moves to the right edge.
    ExpectRect(*cells[0], {80 + 1000 - 210, 890, 200, 100});
    ExpectRect(*cells[1], {80 + 1000 - 430, 890, 200, 100});
    ExpectRect(*cells[3], {80 + 1000 - 210, 780, 200, 100});
}

TEST_F(GridLayoutTest, HiddenAndDestroyedChildrenGiveUpTheirCells) {
    cells[0]->SetActive(false);
    world.Destroy(*cells[2]); // gone at the end of the frame, out of the grid at once
    // No frame has been stepped, so the destroyed cell has to be skipped by the grid although its
    // removal is still pending. The three that remain close up into the first row.
    ExpectRect(*cells[1], {10, 890, 200, 100});
    ExpectRect(*cells[3], {230, 890, 200, 100});
    ExpectRect(*cells[4], {450, 890, 200, 100});
}

TEST_F(GridLayoutTest, TheBlockOfCellsIsAlignedAndAChildStillMovesInItsCell) {
    grid->childAlignment = TextAnchor::UpperCenter;
    // Three columns of 200 with two gaps of 20 in the 990 wide padded area.
    ExpectRect(*cells[0], {10 + (990 - 640) / 2.0f, 890, 200, 100});
    grid->childAlignment = TextAnchor::LowerRight;
    // The block is aligned as a whole, not row by row. Its columns start at 360, 580 and 800, and
    // the fifth child stays in the second one instead of moving to the right edge, even though the
    // third place in its row is empty.
    ExpectRect(*cells[4], {10 + 350 + 220, 0, 200, 100});

    grid->childAlignment = TextAnchor::UpperLeft;
    cells[1]->GetTransform().SetLocalPosition({0, 15, 0}); // a tile shaking in its cell
    // The child's position is added to the cell the grid gives it, 890 + 15, so an animation can
    // move a tile without the grid pulling it back.
    ExpectRect(*cells[1], {230, 905, 200, 100});
}

} // namespace
