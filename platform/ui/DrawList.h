#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Color.h"

#include <optional>
#include <vector>

namespace Engine {
class World;
}

namespace Engine::UI {

class Graphic;
class Image;
class Text;

/// One visible picture or label, as the backend draws it (a Stamped image
/// is one element per stamp, each over its stamp's own rectangle).
struct UiElement {
    const Graphic* graphic = nullptr;
    /// Exactly one of these two is set.
    const Image* image = nullptr;
    const Text* text = nullptr;
    /// The element's rectangle in screen pixels (origin bottom-left, y up).
    Rect rect;
    /// For a Filled image, the part of `rect` it covers (from the left, or
    /// from the right when mirrored); `rect` itself otherwise.
    Rect visibleRect;
    /// Screen pixels per canvas unit here (canvas scale times the local
    /// scales on the way): a label's font size in pixels is
    /// text->fontSize * pixelScale.
    float pixelScale = 1.0f;
    /// The graphic's colour times the state tint of the control it shows
    /// (pressed, not interactable).
    Color color;
    /// Of the element's canvas.
    int sortOrder = 0;
    /// Laid out right to left: a label's left and right alignment swap, a
    /// filled image fills from the right.
    bool mirrored = false;
    /// On a landscape screen: an image shows its landscape picture.
    bool landscape = false;
    /// Below a scroll view: only this part of the screen shows it (an
    /// element wholly outside it is not listed at all).
    std::optional<Rect> clip;
};

/// Every visible UI element in drawing order, back to front: canvases by
/// sort order (ties in hierarchy order), inside a canvas depth-first in
/// hierarchy order (a parent before its children, children in order).
/// Visible: active in the hierarchy, under an active canvas, not being
/// destroyed, not scrolled out of a scroll view. Empty rectangles are
/// listed too (a backend skips them).
std::vector<UiElement> CollectDrawList(const World& world);

/// The graphic that a tap at `point` reaches: of the elements that
/// CollectDrawList would list, the last that catches taps (a raycast
/// target) and contains the point where it is seen, or nullptr. Found by walking the
/// canvases, without making the list.
const Graphic* TopmostRaycastTarget(const World& world, Vector2 point);

} // namespace Engine::UI
