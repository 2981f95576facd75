#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/Color.h"

namespace Engine::UI {

/// Something a canvas draws (a picture or a label). Drawing is the
/// backend's: a graphic only holds what to draw. It is drawn while its
/// object is active in the hierarchy under a canvas.
class Graphic : public Component {
public:
    // Authored.
    Color color = Color::White();
    /// Taps on it reach the control it belongs to (the nearest button,
    /// slider or input field up its hierarchy) and stop there: a raycast
    /// target with no control above it is a blocking panel.
    bool raycastTarget = true;
    /// Taps reach it only inside the round shape it is drawn as, not its
    /// whole rectangle: the circle of a square (a round icon, whose corners
    /// are bare), the pill of a longer rectangle.
    bool roundHitArea = false;

protected:
    Graphic() = default;
};

} // namespace Engine::UI
