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
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.x, b.x) - x, std::max(a.y, b.y) - y};
}

Placement CanvasPlacement(const Canvas& canvas, ScreenSize screen) {
    const float scale = canvas.ScaleFactor(screen);
    return {{0.0f, 0.0f, static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale},
            {0.0f, 0.0f},
            {scale, scale},
            canvas.rightToLeft};
}

Placement PlaceChild(const GameObject& child, const Placement& parent) {
    const RectTransform* rect = child.GetComponent<RectTransform>();
    if (!rect) {
        return parent;
    }
    Vector2 size;
    Vector2 reference; // where the pivot sits before the anchored position moves it
    std::optional<Rect> cell;
    if (const Transform* parentTransform = child.GetTransform().Parent()) {
        const auto* grid = parentTransform->GetGameObject().GetComponent<GridLayoutGroup>();
        if (grid && grid->IsEnabled()) {
            cell = grid->CellOf(child, parent.local);
        }
    }
    if (cell) {
        size = {cell->width, cell->height};
        reference = {cell->x + cell->width * rect->pivot.x, cell->y + cell->height * rect->pivot.y};
    } else {
        const Rect& area = parent.local;
        const Vector2 low{area.x + area.width * rect->anchorMin.x, area.y + area.height * rect->anchorMin.y};
        const Vector2 high{area.x + area.width * rect->anchorMax.x, area.y + area.height * rect->anchorMax.y};
        size = {high.x - low.x + rect->sizeDelta.x, high.y - low.y + rect->sizeDelta.y};
        reference = {low.x + (high.x - low.x) * rect->pivot.x, low.y + (high.y - low.y) * rect->pivot.y};
    }
    const Vector3 position = child.GetTransform().LocalPosition();
    const Vector3 localScale = child.GetTransform().LocalScale();
    Vector2 pivotInParent{reference.x + position.x, reference.y + position.y};
    float left = -size.x * rect->pivot.x;
    if (parent.mirrored) {
        pivotInParent.x = 2.0f * Center(parent.local).x - pivotInParent.x;
        left = -size.x * (1.0f - rect->pivot.x);
    }

    Placement placed;
    placed.local = {left, -size.y * rect->pivot.y, size.x, size.y};
    placed.offset = parent.ToScreen(pivotInParent);
    placed.scale = {parent.scale.x * localScale.x, parent.scale.y * localScale.y};
    placed.mirrored = parent.mirrored;
    return placed;
}

std::optional<Placement> PlacementOf(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        return CanvasPlacement(*canvas, object.GetWorld().Screen());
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
    const std::optional<Placement> before = PlacementOf(object);
    transform.SetParent(&parent.GetTransform(), false);
    const std::optional<Placement> parentPlacement = PlacementOf(parent);
    if (!before || !parentPlacement || parentPlacement->scale.x == 0.0f || parentPlacement->scale.y == 0.0f) {
        return;
    }
    // Where the pivot would sit with no offset and no scale of its own.
    const Vector3 keptZ = transform.LocalPosition();
    transform.SetLocalPosition({0.0f, 0.0f, keptZ.z});
    const Placement unmoved = PlaceChild(object, *parentPlacement);
    // A mirrored parent moves its children the other way.
    const float across = parentPlacement->mirrored ? -parentPlacement->scale.x : parentPlacement->scale.x;
    transform.SetLocalPosition({(before->offset.x - unmoved.offset.x) / across,
                                (before->offset.y - unmoved.offset.y) / parentPlacement->scale.y, keptZ.z});
    const Vector3 scale = transform.LocalScale();
    transform.SetLocalScale(
        {before->scale.x / parentPlacement->scale.x, before->scale.y / parentPlacement->scale.y, scale.z});
}

bool Contains(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x < rect.XMax() && point.y >= rect.y && point.y < rect.YMax();
}

bool ContainsRound(const Rect& rect, Vector2 point) {
    const float radius = std::min(rect.width, rect.height) * 0.5f;
    if (radius <= 0.0f) {
        return false;
    }
    // The nearest point of the pill's spine, the segment its ends turn about.
    const Vector2 middle = Center(rect);
    const float reachX = rect.width * 0.5f - radius;
    const float reachY = rect.height * 0.5f - radius;
    const float dx = point.x - std::clamp(point.x, middle.x - reachX, middle.x + reachX);
    const float dy = point.y - std::clamp(point.y, middle.y - reachY, middle.y + reachY);
    return dx * dx + dy * dy <= radius * radius;
}

Vector2 Center(const Rect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

} // namespace Engine::UI
