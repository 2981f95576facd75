#include "platform/engine/Camera.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Engine {

Vector3 Camera::ScreenToWorldPoint(Vector3 screenPosition) const {
    const ScreenSize screen = GetWorld().Screen();
    const float unitsPerPixel = 2.0f * orthographicSize / static_cast<float>(screen.height);
    const Vector3 centre = GetTransform().Position();
    return {centre.x + (screenPosition.x - static_cast<float>(screen.width) * 0.5f) * unitsPerPixel,
            centre.y + (screenPosition.y - static_cast<float>(screen.height) * 0.5f) * unitsPerPixel, centre.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPosition) const {
    const ScreenSize screen = GetWorld().Screen();
    const float pixelsPerUnit = static_cast<float>(screen.height) / (2.0f * orthographicSize);
    const Vector3 centre = GetTransform().Position();
    return {static_cast<float>(screen.width) * 0.5f + (worldPosition.x - centre.x) * pixelsPerUnit,
            static_cast<float>(screen.height) * 0.5f + (worldPosition.y - centre.y) * pixelsPerUnit,
            worldPosition.z - centre.z};
}

} // namespace Engine
