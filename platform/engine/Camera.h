#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

/// An orthographic camera looking down the z axis at the plane, its view
/// centred on its object's position. The first camera made whose object is
/// active is the main camera; it is known from the moment it is added, so
/// components can measure the view in their created steps.
class Camera final : public Component {
public:
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;

    /// The world point under a screen position (pixels, origin bottom-left);
    /// z is the camera's.
    Vector3 ScreenToWorldPoint(Vector3 screenPosition) const;
    Vector3 WorldToScreenPoint(Vector3 worldPosition) const;
};

} // namespace Engine
