/*
 * Reads and saves the cat lock's settings and passes the lock's state on to the hold controls of a
 * screen. A save reaches enabled CatLockedControls through the update event, and each enabling
 * reads the stored state afresh.
 */
#include "ui/CatLock.h"

#include "economy/DataStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/HoldToActivate.h"

namespace Game::UI {

bool CatLock::IsOn() {
    return kSetting.Read();
}

void CatLock::Save(bool on) {
    kSetting.Save(on);
}

int CatLock::PauseSeconds() {
    if (!Mechanics::DataStorage::HasKey(PAUSE_SECONDS_KEY)) {
        return kDefaultPauseSeconds;
    }
    const int stored = Mechanics::DataStorage::GetInt(PAUSE_SECONDS_KEY);
    // The range is checked on reading, since SavePauseSeconds stores the number as given: 600 is
    // kept, 0 or 601 gives 15.
    return stored >= 1 && stored <= kLongestPauseSeconds ? stored : kDefaultPauseSeconds;
}

void CatLock::SavePauseSeconds(int seconds) {
    Mechanics::DataStorage::SetInt(PAUSE_SECONDS_KEY, seconds);
}

void CatLockedControls::OnEnabled() {
    CatLock::OnUpdateCatLockState.SubscribeOnce<&CatLockedControls::Apply>(this);
    // Catches up with changes made while this was disabled and unsubscribed.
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
