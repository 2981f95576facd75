/*
 * Reads and saves the sound setting through StoredSwitch and tells the subscribers after each
 * save.
 */
#include "economy/Sound/SoundController.h"

#include "economy/StoredSwitch.h"

namespace Game::Mechanics::Sound {

bool SoundController::GetStateSound() {
    return StoredSwitch::Read(SOUND_STATE_KEY, true);
}

void SoundController::SaveSoundState(bool state) {
    StoredSwitch::Save(SOUND_STATE_KEY, state);
    // Read back rather than passed on: without a store, listeners hear true even after a save of
    // false.
    OnUpdateSoundState.Raise(GetStateSound());
}

} // namespace Game::Mechanics::Sound
