/*
 * Scrolls a content rect vertically by rewriting its anchored y. A press records the finger's
 * height and the current scroll, and each drag computes an absolute target from that pair, so
 * clamping at an end builds up no drift. ScrollTo limits the target to a reach measured afresh
 * from the children's screen rectangles.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float ScrollRect::Scale() const {
    const std::optional<Placement> placed = PlacementOf(GetGameObject());
    return placed ? std::fabs(placed->scale.y) : 0.0f;
}

float ScrollRect::Scrolled() const {
    return content ? content->AnchoredPosition().y : 0.0f;
}

float ScrollRect::Reach() const {
    const std::optional<Rect> view = ScreenRectOf(GetGameObject());
    const float scale = Scale();
    // Also keeps a zero scale out of the division below.
    if (!content || !view || scale <= 0.0f) {
        return 0.0f;
    }
    // The lowest shown child as the content stands, taken back to the top.
    float lowest = view->YMax();
    for (const Transform* child : content->GetTransform().Children()) {
        const GameObject& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroying()) {
            continue;
        }
        if (const std::optional<Rect> rect = ScreenRectOf(object)) {
            lowest = std::min(lowest, rect->y);
        }
    }
    // Scrolling raises the children on screen, so its pixels are subtracted again. With the view's
    // bottom at 100, the lowest child at 60, 20 units scrolled and a scale of 2, the child would
    // start at 20, and the reach is (100 - 20) / 2 = 40 units.
    const float lowestAtTheTop = lowest - Scrolled() * scale;
    return std::max(0.0f, (view->y - lowestAtTheTop) / scale);
}

void ScrollRect::ScrollTo(float units) {
    if (content) {
        content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(units, 0.0f, Reach())});
    }
}

void ScrollRect::OnEnabled() {
    ScrollTo(0.0f); // every opening starts at the top
}

void ScrollRect::OnPointerDown(Vector2 screenPosition) {
    fingerFrom_ = screenPosition.y;
    scrolledFrom_ = Scrolled();
}

void ScrollRect::OnPointerDrag(Vector2 screenPosition) {
    const float scale = Scale();
    if (scale > 0.0f) {
        ScrollTo(scrolledFrom_ + (screenPosition.y - fingerFrom_) / scale);
    }
}

} // namespace Engine::UI
