#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"

#include <optional>

namespace Engine::UI {

/// Where an element goes on a landscape screen when that is not where it
/// goes on a portrait one: anchors, pivot and size delta of its own, and a
/// shift added to its anchored position (so whatever moves the element
/// moves it on either screen).
struct LandscapeRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 shift;
};

/// Places a UI element inside its parent's rectangle.
///
/// The anchors are fractions of the parent's rectangle (0,0 its lower-left
/// corner, 1,1 its upper-right); equal anchors pin the element to a point,
/// different ones stretch it with the parent. `sizeDelta` is what the
/// element adds to the span between its anchors, in canvas units. The pivot
/// (fractions of the element itself) is the point that sits at the anchor
/// reference point plus the anchored position, and the point it scales about.
///
/// The anchored position and the scale are the object's own Transform local
/// position (x, y) and local scale (x, y), so whatever moves or punches the
/// transform (a tween, say) moves the element. Rotation is ignored by layout.
///
/// On a landscape screen (wider than tall) an element with a `landscape`
/// place takes that one. An element `insideSafeArea` is anchored in the
/// part of its parent's rectangle that is clear of the screen's notches
/// and bars (World::SafeInsets), so a bar or a corner button stays where
/// a finger can reach it while the backgrounds around it cover the screen.
class RectTransform final : public Component {
public:
    // Authored.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    std::optional<LandscapeRect> landscape;
    bool insideSafeArea = false;

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    /// Where the element is on screen now, in pixels (origin bottom-left,
    /// y up); empty when it is under no canvas.
    std::optional<Rect> ScreenRect() const;
};

} // namespace Engine::UI
