#pragma once

#include "platform/engine/Rect.h"
#include "platform/engine/ScreenInsets.h"
#include "platform/engine/ScreenSize.h"
#include "platform/engine/Vector2.h"

#include <optional>

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;

/// Where a UI element is: its rectangle in its own space (canvas units,
/// origin at its pivot) and the map from that space to screen pixels,
/// screen = offset + scale * point (per axis).
struct Placement {
    Rect local;
    Vector2 offset;
    Vector2 scale{1.0f, 1.0f};
    /// Children are placed mirrored (a right-to-left canvas).
    bool mirrored = false;
    /// On a landscape screen: children take their landscape places.
    bool landscape = false;
    /// The part of the screen clear of notches and bars, in screen pixels.
    Rect safeArea;

    Vector2 ToScreen(Vector2 point) const { return {offset.x + scale.x * point.x, offset.y + scale.y * point.y}; }
    /// The local rectangle in screen pixels (a negative scale flips it back).
    Rect ScreenRect() const;
    /// A rectangle of screen pixels in local units.
    Rect FromScreen(Rect screen) const;
};

/// The whole screen, in the canvas's units.
Placement CanvasPlacement(const Canvas& canvas, ScreenSize screen, ScreenInsets safeInsets = {});
/// The whole screen of the canvas's world, with its safe insets.
Placement CanvasPlacement(const Canvas& canvas);

/// The placement of `child` inside its parent's placement: by the parent's
/// grid when it has one that lays the child out, else by the child's own
/// RectTransform (its landscape place on a landscape screen; inside the
/// safe part of the parent when it keeps to the safe area); an object
/// without a RectTransform takes its parent's rectangle. In a mirrored
/// placement the child's horizontal place is mirrored about the middle of
/// the rectangle it is anchored in.
Placement PlaceChild(const GameObject& child, const Placement& parent);

/// The placement of `object` now, or nothing when it is under no canvas.
/// Computed from the hierarchy on every call, so it always shows the
/// latest anchors, positions and screen size.
std::optional<Placement> PlacementOf(const GameObject& object);
std::optional<Rect> ScreenRectOf(const GameObject& object);

/// Moves `object` under `parent` so that it stays where it was on screen,
/// at the same size: its anchored position and scale are set to make up for
/// the new parent's placement. When either place is under no canvas, the
/// object keeps its local values.
void SetParentKeepingScreenPlace(GameObject& object, GameObject& parent);

bool Contains(const Rect& rect, Vector2 point);
/// Inside the round shape that fills `rect`: its circle when it is square,
/// its pill (a bar with round ends) when it is longer one way.
bool ContainsRound(const Rect& rect, Vector2 point);
Vector2 Center(const Rect& rect);
/// The part two rectangles share (empty, of no size, when none).
Rect Intersection(const Rect& a, const Rect& b);

} // namespace Engine::UI
