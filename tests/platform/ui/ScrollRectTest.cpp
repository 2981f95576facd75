/*
 * Checks a scrolling view by what reaches the draw list, which control a touch finds and how far
 * the content moves. The fixture builds the view and its rows, and the tests move them with drags
 * or ScrollTo and read the outcome from Scrolled, Reach and the rows' rectangles. The y axis
 * points up, so a drag towards greater y brings later rows into view.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/ui/DrawList.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::Rect;
using namespace Engine::UI;

/// On the reference screen, a view 400 high (from y = 1000 to 1400) onto a
/// column of ten rows 100 high, each with a label; a button above the view
/// and one beneath it, where rows scroll past.
class ScrollRectTest : public Testing::WorldFixture {
protected:
    ScrollRectTest() {
        Make("event system").AddComponent<EventSystem>();
        Engine::GameObject& canvas = build.Canvas("canvas");
        // It covers y = 900 to 1500, so 100 of it shows on either side of the view, which lies
        // over its middle.
        below = &build.Button("below", canvas, {100, 900, 800, 600});
        Engine::GameObject& viewObject = build.Panel("view", canvas, {100, 1000, 800, 400});
        view = &viewObject.AddComponent<ScrollRect>();
        Engine::GameObject& column = world.CreateObject("column", &viewObject.GetTransform());
        auto& content = column.AddComponent<RectTransform>();
        // Both anchors and the pivot sit on the view's top edge, so the column hangs from there. A
        // width delta of 0 means as wide as the view, and 1000 is the full height.
        content.anchorMin = {0, 1};
        content.anchorMax = {1, 1};
        content.pivot = {0.5f, 1};
        content.sizeDelta = {0, 1000};
        view->content = content;
        for (int i = 0; i < 10; ++i) {
            // A row's y counts from the column's bottom: row 0 at 900 is the top one, row 9 at 0
            // the last.
            rows.push_back(&build.Element("row " + std::to_string(i), column,
                                          {0, 900.0f - 100.0f * static_cast<float>(i), 800, 100}));
            build.Label("label", *rows.back(), {0, 0, 800, 100}, "row " + std::to_string(i));
        }
    }

    /// The rows listed for drawing, top to bottom, with their clip.
    std::vector<const UiElement*> ListedLabels(const std::vector<UiElement>& list) const {
        // The result points into the list passed in, so that list must outlive it, unchanged.
        std::vector<const UiElement*> labels;
        for (const UiElement& element : list) {
            if (element.text) {
                labels.push_back(&element);
            }
        }
        return labels;
    }

    Testing::UiBuilder build{world};
    Testing::UiDriver ui{runner};
    Button* below = nullptr;
    ScrollRect* view = nullptr;
    std::vector<Engine::GameObject*> rows;
};

TEST_F(ScrollRectTest, OnlyWhatTheViewShowsIsDrawnCutToTheViewAndTakesTaps) {
    // Row 4 would lie at y = 900 to 1000, just under the view. It must be missing here and must
    // not shield the button at y = 950.
    const std::vector<UiElement> list = CollectDrawList(world);
    const auto labels = ListedLabels(list);
    ASSERT_EQ(labels.size(), 4u) << "rows 0 to 3 fill the view, the others wait below it";
    for (const UiElement* label : labels) {
        ASSERT_TRUE(label->clip.has_value());
        EXPECT_EQ(*label->clip, (Rect{100, 1000, 800, 400}));
    }
    // A row below the view does not take the tap: the button under it does.
    EXPECT_EQ(EventSystem::ControlAt(world, {500, 950}), below);
    EXPECT_EQ(EventSystem::ControlAt(world, {500, 1200}), view) << "the view takes the finger over its rows";
}

TEST_F(ScrollRectTest, AFingerDraggedUpScrollsTheRowsUpWithinTheColumnsReach) {
    // A column of 1000 less a view of 400 leaves 600 to scroll.
    EXPECT_FLOAT_EQ(view->Reach(), 600.0f);
    ui.Drag({500, 1050}, {500, 1300}); // up 250
    EXPECT_FLOAT_EQ(view->Scrolled(), 250.0f);
    // Row 3 started at y = 1000, the view's bottom, and moved up by the 250 dragged.
    EXPECT_EQ(Testing::UiDriver::RectOf(*rows[3]), (Rect{100, 1250, 800, 100}));
    const std::vector<UiElement> list = CollectDrawList(world);
    const auto labels = ListedLabels(list);
    // The view now shows depths 250 to 650 of the column, which cuts rows 2 and 6 in half.
    ASSERT_EQ(labels.size(), 5u) << "row 2 to row 6, the first and the last cut";
    EXPECT_EQ(labels.front()->text->text, "row 2");

    // One drag of 340 would stop at 590, so it takes the second to run into the limit at 600.
    ui.Drag({500, 1050}, {500, 1390});
    ui.Drag({500, 1050}, {500, 1390});
    EXPECT_FLOAT_EQ(view->Scrolled(), 600.0f) << "the last row at the view's bottom, no further";
    ui.Drag({500, 1390}, {500, 1010});
    ui.Drag({500, 1390}, {500, 1010});
    EXPECT_FLOAT_EQ(view->Scrolled(), 0.0f) << "the first row at the view's top, no further";
    EXPECT_EQ(below->IsPressed(), false);
}

TEST_F(ScrollRectTest, HiddenRowsAreOutOfReachAndEveryOpeningStartsAtTheTop) {
    for (int i = 5; i < 10; ++i) {
        rows[static_cast<std::size_t>(i)]->SetActive(false); // five plays kept, say
    }
    // Five rows of 100 less the view's 400 leave 100, though sizeDelta still says 1000: the reach
    // follows the active rows.
    EXPECT_FLOAT_EQ(view->Reach(), 100.0f);
    // 80 is within the reach of 100, so the 0 below comes from reopening and not from a limit.
    view->ScrollTo(80.0f);
    view->GetGameObject().SetActive(false);
    view->GetGameObject().SetActive(true);
    EXPECT_FLOAT_EQ(view->Scrolled(), 0.0f);
}

} // namespace
