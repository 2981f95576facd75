/*
 * Holds a flag and shows or hides its graphic to match; a completed tap goes through SetIsOn like
 * a change from code.
 */
#include "platform/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool on) {
    // Taken before the flag is overwritten below.
    const bool changed = on != isOn_;
    SetIsOnWithoutNotify(on);
    if (changed) {
        onValueChanged.Invoke(isOn_);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnPointerUp(Vector2, bool overThis) {
    if (overThis) {
        PlayClickSound();
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowState() {
    SetActiveUnlessDestroying(graphic, isOn_);
}

} // namespace Engine::UI
