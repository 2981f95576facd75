/*
 * Reads and writes the anchored position through the object's Transform, with no copy here, and
 * leaves the screen rectangle to the layout code.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Layout.h"

namespace Engine::UI {

Vector2 RectTransform::AnchoredPosition() const {
    return GetTransform().LocalPosition().XY();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Keeps z, which the two-dimensional position does not carry.
    const Vector3 local = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({position.x, position.y, local.z});
}

std::optional<Rect> RectTransform::ScreenRect() const {
    return ScreenRectOf(GetGameObject());
}

} // namespace Engine::UI
