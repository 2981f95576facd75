#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"

namespace Engine {

/// An orthographic camera looking down the z axis at the plane, its view
/// centred on its object's position. The first enabled camera is the main
/// camera.
class Camera final : public Component {
public:
    /// Half the view's height in world units.
    float orthographicSize = 5.0f;

    /// The world point under a screen position (pixels, origin bottom-left);
    /// z is the camera's.
    Vector3 ScreenToWorldPoint(Vector3 screenPosition) const;
    Vector3 WorldToScreenPoint(Vector3 worldPosition) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Engine
