#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Engine::UI {

class Button;
class Image;
class OwnerGate;

/// Makes the button on its object act only after a finger has held it for
/// `holdSeconds` of real time, while `required`: meanwhile `ring` (a radial
/// image around the button) fills; when it is full the button clicks, once,
/// whether the finger stays or lifts. Lifting earlier does nothing but show
/// `hint` for `hintSeconds` (a tap says how it works). A hold counts only
/// for a finger that came down alone and stays still on the button: one
/// that slides off, wanders more than `stillness` of the screen's shorter
/// side, comes down within `togetherSeconds` of another finger, or is
/// joined by another finger on the button does nothing. A cat's paw
/// presses with several pads at once and moves; a hand holds one still spot.
/// With a `gate`, a full ring asks it for an owner's answer (OwnerGate)
/// and the button clicks only once that is given: a hold alone a resting
/// paw can make. Not required, the button clicks on a tap as ever.
class HoldToActivate final : public Component {
public:
    // Authored.
    bool required = true;
    float holdSeconds = 2.0f;
    Ref<OwnerGate> gate;
    Ref<Image> ring;
    Ref<GameObject> hint;
    float hintSeconds = 1.5f;
    float stillness = 0.04f;
    float togetherSeconds = 0.1f;

    /// How far the running hold is, 0..1 (0 when none runs).
    float Progress() const;
    bool IsHolding() const { return state_ == State::Holding; }
    bool IsShowingHint() const { return hintLeft_ > 0.0f; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

private:
    friend class Button;
    enum class State { Idle, Holding, Done, Spoilt };

    // From the button, on the event system's step.
    void PointerDown(Vector2 screenPosition);
    void PointerDrag(Vector2 screenPosition);
    void PointerUp();

    void FollowTheHold();
    /// Fingers that came down this frame.
    int FingersDownNow() const;
    void Spoil();
    void ShowRing(bool shown);
    void ShowHint(bool shown);

    State state_ = State::Idle;
    float held_ = 0.0f;
    float hintLeft_ = 0.0f;
    Vector2 downAt_;
    /// Real time of the last frame in which a finger came down.
    double lastFingerDown_ = -1e9;
};

} // namespace Engine::UI
