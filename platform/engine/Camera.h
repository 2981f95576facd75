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

    /// How the camera maps the screen to the world as it stands now: taken
    /// once, it maps many points cheaply (the same way, to the bit).
    struct View {
        Vector3 centre;
        float halfWidth = 0.0f; // of the screen, in pixels
        float halfHeight = 0.0f;
        float unitsPerPixel = 0.0f;

        Vector3 ScreenToWorldPoint(Vector3 screenPosition) const {
            return {centre.x + (screenPosition.x - halfWidth) * unitsPerPixel,
                    centre.y + (screenPosition.y - halfHeight) * unitsPerPixel, centre.z};
        }
    };
    View CurrentView() const;

    /// The world point under a screen position (pixels, origin bottom-left);
    /// z is the camera's.
    Vector3 ScreenToWorldPoint(Vector3 screenPosition) const {
        return CurrentView().ScreenToWorldPoint(screenPosition);
    }
    Vector3 WorldToScreenPoint(Vector3 worldPosition) const;
};

} // namespace Engine
