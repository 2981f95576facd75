/*
 * Works out where UI elements are by walking up to the nearest canvas and then placing each child
 * inside its parent's placement on the way back down. Nothing is stored between calls, so each
 * answer follows the hierarchy as it stands. A placement keeps its rectangle unscaled about the
 * pivot, and its offset and scale carry that to screen pixels; hit tests and reparenting build on
 * the same map.
 */
#include "platform/ui/Layout.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace Engine::UI {

Rect Placement::ScreenRect() const {
    const Vector2 a = ToScreen({local.x, local.y});
    const Vector2 b = ToScreen({local.XMax(), local.YMax()});
    // A negative scale swaps the corners, so they are sorted again to keep width and height from
    // going negative.
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Rect Placement::FromScreen(Rect screen) const {
    // A zero scale squeezes an axis to a point and has no inverse, so the answer is an empty
    // rectangle.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return {};
    }
    const Vector2 a{(screen.x - offset.x) / scale.x, (screen.y - offset.y) / scale.y};
    const Vector2 b{(screen.XMax() - offset.x) / scale.x, (screen.YMax() - offset.y) / scale.y};
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

namespace {

/// A RectTransform's place on a screen of this shape.
LandscapeRect ShapeOf(const RectTransform& rect, bool landscape) {
    if (landscape && rect.landscape) {
        return *rect.landscape;
    }
    // The portrait place has no shift, so PlaceChild can add the shift in either case.
    return {rect.anchorMin, rect.anchorMax, rect.pivot, rect.sizeDelta, {}};
}

} // namespace

Placement CanvasPlacement(const Canvas& canvas, ScreenSize screen, ScreenInsets safeInsets) {
    const float scale = canvas.ScaleFactor(screen);
    const auto width = static_cast<float>(screen.width);
    const auto height = static_cast<float>(screen.height);
    const float left = std::clamp(safeInsets.left, 0.0f, width);
    const float bottom = std::clamp(safeInsets.bottom, 0.0f, height);
    // On a screen 1000 pixels wide, insets of 50 left and 30 right leave a width of 920. Insets
    // that together exceed the screen leave zero, not a negative size.
    const Rect safe{left, bottom, std::max(0.0f, width - left - std::max(0.0f, safeInsets.right)),
                    std::max(0.0f, height - bottom - std::max(0.0f, safeInsets.top))};
    Placement placement;
    // The offset stays zero, so the canvas's origin is the screen's lower-left corner. At scale 2,
    // a 1000 by 2000 screen is 500 by 1000 units.
    placement.local = {0.0f, 0.0f, width / scale, height / scale};
    placement.scale = {scale, scale};
    placement.mirrored = canvas.rightToLeft;
    // A square screen counts as portrait.
    placement.landscape = screen.width > screen.height;
    placement.safeArea = safe;
    return placement;
}

Placement CanvasPlacement(const Canvas& canvas) {
    const World& world = canvas.GetWorld();
    return CanvasPlacement(canvas, world.Screen(), world.SafeInsets());
}

Placement PlaceChild(const GameObject& child, const Placement& parent) {
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (!rect) {
        // The object's own position and scale are not applied here; its children are placed as if
        // directly in the parent.
        return parent;
    }
    Vector2 size;
    Vector2 reference; // where the pivot sits before the anchored position moves it
    const LandscapeRect shape = ShapeOf(*rect, parent.landscape);
    // The safe area is kept in screen pixels, so it is brought into the parent's units first, then
    // cut to the parent's own rectangle.
    const Rect area =
        rect->insideSafeArea ? Intersection(parent.local, parent.FromScreen(parent.safeArea)) : parent.local;
    std::optional<Rect> cell;
    if (const Transform* parentTransform = child.GetTransform().Parent()) {
        const auto* grid = parentTransform->GetGameObject().GetComponent<GridLayoutGroup>();
        if (grid && grid->IsEnabled()) {
            // The grid gets the whole parent rectangle, so `insideSafeArea` makes no difference to
            // a child that takes a cell.
            cell = grid->CellOf(child, parent.local, parent.landscape);
        }
    }
    if (cell) {
        size = {cell->width, cell->height};
        reference = {cell->x + cell->width * shape.pivot.x, cell->y + cell->height * shape.pivot.y};
    } else {
        const Vector2 low{area.x + area.width * shape.anchorMin.x, area.y + area.height * shape.anchorMin.y};
        const Vector2 high{area.x + area.width * shape.anchorMax.x, area.y + area.height * shape.anchorMax.y};
        // Across an area from 0 to 400, anchors 0.25 and 0.75 span 100 to 300. A size delta of -20
        // makes the width 180, and a middle pivot sits at 200, so the element covers 110 to 290.
        size = {high.x - low.x + shape.sizeDelta.x, high.y - low.y + shape.sizeDelta.y};
        reference = {low.x + (high.x - low.x) * shape.pivot.x + shape.shift.x,
                     low.y + (high.y - low.y) * shape.pivot.y + shape.shift.y};
    }
    const Vector3 position = child.GetTransform().LocalPosition();
    const Vector3 localScale = child.GetTransform().LocalScale();
    Vector2 pivotInParent{reference.x + position.x, reference.y + position.y};
    float left = -size.x * shape.pivot.x;
    if (parent.mirrored) {
        // Both the pivot's place and the side it lies on are mirrored. In an area from 0 to 400,
        // an 80 wide element with pivot 0 at 100 covers 100 to 180; mirrored, its pivot is at 300
        // and `left` is -80, so it covers 220 to 300. A cell is mirrored about the rectangle the
        // grid was given.
        pivotInParent.x = 2.0f * Center(cell ? parent.local : area).x - pivotInParent.x;
        left = -size.x * (1.0f - shape.pivot.x);
    }

    Placement placed;
    placed.local = {left, -size.y * shape.pivot.y, size.x, size.y};
    placed.offset = parent.ToScreen(pivotInParent);
    // The scale is kept out of `local`, whose origin is the pivot, so an element grows and shrinks
    // about its pivot.
    placed.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    placed.mirrored = parent.mirrored;
    placed.landscape = parent.landscape;
    placed.safeArea = parent.safeArea;
    return placed;
}

std::optional<Placement> PlacementOf(const GameObject& object) {
    // An object with a canvas of its own starts afresh from the screen, whatever it is under.
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return CanvasPlacement(*canvas);
    }
    const Transform* parent = object.GetTransform().Parent();
    if (!parent) {
        return std::nullopt;
    }
    const std::optional<Placement> parentPlacement = PlacementOf(parent->GetGameObject());
    if (!parentPlacement) {
        return std::nullopt;
    }
    return PlaceChild(object, *parentPlacement);
}

std::optional<Rect> ScreenRectOf(const GameObject& object) {
    const std::optional<Placement> placement = PlacementOf(object);
    if (!placement) {
        return std::nullopt;
    }
    return placement->ScreenRect();
}

void SetParentKeepingScreenPlace(GameObject& object, GameObject& parent) {
    Transform& transform = object.GetTransform();
    // This must be read before the parent changes, as it is worked out from the current hierarchy.
    const std::optional<Placement> before = PlacementOf(object);
    transform.SetParent(&parent.GetTransform(), false);
    const std::optional<Placement> parentPlacement = PlacementOf(parent);
    // The object is already under its new parent here; only the correction is skipped. The zero
    // test also guards the divisions below.
    if (!before || !parentPlacement || parentPlacement->scale.x == 0.0f || parentPlacement->scale.y == 0.0f) {
        return;
    }
    // Where the pivot would sit with no offset and no scale of its own.
    const Vector3 keptZ = transform.LocalPosition();
    transform.SetLocalPosition({0.0f, 0.0f, keptZ.z});
    const Placement unmoved = PlaceChild(object, *parentPlacement);
    // A mirrored parent moves its children the other way.
    const float across = parentPlacement->mirrored ? -parentPlacement->scale.x : parentPlacement->scale.x;
    // With a parent scale of 2, a pivot that belongs at pixel 300 but would sit at 200 needs a
    // local x of 50, or -50 under a mirrored parent. The z is put back as it was.
    transform.SetLocalPosition({(before->offset.x - unmoved.offset.x) / across,
                                (before->offset.y - unmoved.offset.y) / parentPlacement->scale.y, keptZ.z});
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(
        {before->scale.x / parentPlacement->scale.x, before->scale.y / parentPlacement->scale.y, scale.z});
}

bool Contains(const Rect& rect, Vector2 point) {
    // The low edges are inside and the high ones outside, so a point on the edge two neighbours
    // share belongs to one of them.
    return point.x >= rect.x && point.x < rect.XMax() && point.y >= rect.y && point.y < rect.YMax();
}

bool ContainsRound(const Rect& rect, Vector2 point) {
    const float radius = std::min(rect.width, rect.height) * 0.5f;
    if (radius <= 0.0f) {
        return false;
    }
    // The nearest point of the pill's spine, the segment its ends turn about.
    const Vector2 middle = Center(rect);
    // The reach along the shorter side is zero. A 100 by 40 bar has radius 20 and reaches 30 each
    // way; a point 45 right of and 10 above the middle is 15 and 10 from the spine, and 325 is
    // within 400.
    const float reachX = rect.width * 0.5f - radius;
    const float reachY = rect.height * 0.5f - radius;
    const float dx = point.x - std::clamp(point.x, middle.x - reachX, middle.x + reachX);
    const float dy = point.y - std::clamp(point.y, middle.y - reachY, middle.y + reachY);
    return dx * dx + dy * dy <= radius * radius;
}

Vector2 Center(const Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const float x = std::max(a.x, b.x);
    const float y = std::max(a.y, b.y);
    // Rectangles that lie apart would give a negative size here, so it is held at zero: 0 to 10
    // and 20 to 30 share a width of 0.
    return {x, y, std::max(0.0f, std::min(a.XMax(), b.XMax()) - x), std::max(0.0f, std::min(a.YMax(), b.YMax()) - y)};
}

} // namespace Engine::UI
