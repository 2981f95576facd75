/*
 * Maps between world units and screen pixels, using the camera's position, the screen size and
 * orthographicSize as they stand at each call.
 */
#include "platform/engine/Camera.h"

#include "platform/engine/ScreenSize.h"
#include "platform/engine/Transform.h"

namespace Engine {

Camera::View Camera::CurrentView() const {
    const ScreenSize screen = Screen();
    // With orthographicSize 5 and a height of 1000, one pixel spans 2 * 5 / 1000 = 0.01 units on
    // both axes.
    return {GetTransform().Position(), static_cast<float>(screen.width) * 0.5f,
            static_cast<float>(screen.height) * 0.5f, 2.0f * orthographicSize / static_cast<float>(screen.height)};
}

Vector3 Camera::WorldToScreenPoint(Vector3 worldPosition) const {
    const ScreenSize screen = Screen();
    const float pixelsPerUnit = static_cast<float>(screen.height) / (2.0f * orthographicSize);
    const Vector3 centre = GetTransform().Position();
    return {static_cast<float>(screen.width) * 0.5f + (worldPosition.x - centre.x) * pixelsPerUnit,
            static_cast<float>(screen.height) * 0.5f + (worldPosition.y - centre.y) * pixelsPerUnit,
            worldPosition.z - centre.z};
}

} // namespace Engine
