#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/Color.h"

namespace Engine::UI {

class EventSystem;
class Graphic;

/// Tints a control's picture by its state.
struct ColorBlock {
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

/// Base of the controls a finger works (button, slider, input field). The
/// event system hands it presses; it reacts only while it is interactable
/// and its object is active.
class Selectable : public Component {
public:
    // Authored.
    bool interactable = true;
    /// The picture that shows the state; unset: the graphic on this object.
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    /// Heard whenever the control acts (a button's click); none: quiet.
    AudioClipAsset clickSound;

    bool IsInteractable() const { return interactable && IsEnabled(); }
    /// A finger that went down on it is still down.
    bool IsPressed() const { return pressCount_ > 0; }
    /// The tint of the target graphic for the current state.
    Color StateTint() const;
    const Graphic* TargetGraphic() const;

protected:
    Selectable() = default;

    void OnDisabled() override { pressCount_ = 0; }
    void PlayClickSound();

    // Called by the event system, on the main thread, in screen pixels.
    virtual void OnPointerDown(Vector2) {}
    virtual void OnPointerDrag(Vector2) {}
    /// `overThis`: the finger came up over this control, which is still
    /// interactable: the tap is complete.
    virtual void OnPointerUp(Vector2, bool /*overThis*/) {}

private:
    friend class EventSystem;
    int pressCount_ = 0;
};

} // namespace Engine::UI
