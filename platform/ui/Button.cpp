/*
 * Passes pointer events to a required hold, or treats them as a plain tap. The choice is made
 * afresh at each event, so a hold switched off mid-press leaves the release to count as a tap.
 */
#include "platform/ui/Button.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/HoldToActivate.h"

namespace Engine::UI {

void Button::Click() {
    PlayClickSound();
    onClick.Invoke();
}

HoldToActivate* Button::RequiredHold() const {
    HoldToActivate* hold = GetGameObject().GetComponent<HoldToActivate>();
    return hold && hold->required && hold->IsEnabled() ? hold : nullptr;
}

void Button::OnPointerDown(Vector2 screenPosition) {
    if (HoldToActivate* hold = RequiredHold()) {
        hold->PointerDown(screenPosition);
    }
}

void Button::OnPointerDrag(Vector2 screenPosition) {
    if (HoldToActivate* hold = RequiredHold()) {
        hold->PointerDrag(screenPosition);
    }
}

void Button::OnPointerUp(Vector2, bool overThis) {
    if (HoldToActivate* hold = RequiredHold()) {
        // The hold clicks from its own frame step once it is full, so a release must not click
        // again.
        hold->PointerUp();
    } else if (overThis) {
        Click();
    }
}

} // namespace Engine::UI
