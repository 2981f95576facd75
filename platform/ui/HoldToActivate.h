#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

namespace Engine::UI {

class Button;
class Image;

/// Makes the button on its object act only after a finger has held it for
/// `holdSeconds` of real time, while `required`: meanwhile `ring` (a radial
/// image around the button) fills; when it is full the button clicks, once,
/// whether the finger stays or lifts. Nothing is done when the finger lifts
/// earlier (a tap shows `hint` for `hintSeconds` instead), slides off the
/// button, or when another finger touches the screen while it holds: a
/// cat's paw presses with several pads and wanders, a hand holds one spot.
/// Not required, the button clicks on a tap as ever.
class HoldToActivate final : public Component {
public:
    // Authored.
    bool required = true;
    float holdSeconds = 2.0f;
    Ref<Image> ring;
    Ref<GameObject> hint;
    float hintSeconds = 1.5f;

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
    void PointerDown();
    void PointerDrag(Vector2 screenPosition);
    void PointerUp();

    void Spoil();
    void ShowRing(bool shown);
    void ShowHint(bool shown);

    State state_ = State::Idle;
    float held_ = 0.0f;
    float hintLeft_ = 0.0f;
};

} // namespace Engine::UI
