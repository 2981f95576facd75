/*
 * Stores the cat lock setting and passes it on to the hold buttons.
 */
#include "ui/CatLock.h"

#include "economy/StoredSwitch.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HoldToActivate.h"

namespace Game::UI {

bool CatLock::IsOn() {
    // With nothing stored, the lock counts as on.
    return Mechanics::StoredSwitch::Read(CAT_LOCK_STATE_KEY, true);
}

void CatLock::Save(bool on) {
    Mechanics::StoredSwitch::Save(CAT_LOCK_STATE_KEY, on);
    // Listeners get the value read back from the store, not the argument.
    OnUpdateCatLockState.Raise(IsOn());
}

void CatLockedControls::OnEnabled() {
    CatLock::OnUpdateCatLockState.SubscribeOnce<&CatLockedControls::Apply>(this);
    // Catches up with changes made while this component was disabled.
    Apply(CatLock::IsOn());
}

void CatLockedControls::OnDisabled() {
    CatLock::OnUpdateCatLockState.Unsubscribe<&CatLockedControls::Apply>(this);
}

void CatLockedControls::Apply(bool locked) {
    for (Engine::UI::HoldToActivate* hold : GetGameObject().GetComponentsInChildren<Engine::UI::HoldToActivate>(true)) {
        hold->required = locked;
    }
}

} // namespace Game::UI
