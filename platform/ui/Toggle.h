#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Selectable.h"

namespace Engine::UI {

/// An on/off switch: a tap (a finger down on it and up over it again)
/// flips it, with its click sound. `graphic`, the picture of the switch
/// standing on (drawn over the off one), is shown only while it is on.
class Toggle final : public Selectable {
public:
    // Authored.
    Ref<GameObject> graphic;

    /// Raised with the new state whenever it changes.
    UiEvent<bool> onValueChanged;

    bool IsOn() const { return isOn_; }
    /// Raises onValueChanged if the state changed.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

protected:
    void OnEnabled() override { ShowState(); }
    void OnPointerUp(Vector2, bool overThis) override;

private:
    void ShowState();

    bool isOn_ = false;
};

} // namespace Engine::UI
