#include "economy/Sound/SoundController.h"

#include "economy/DataStorage.h"
#include "economy/StoredSwitch.h"

#include <algorithm>
#include <cmath>

namespace Game::Mechanics::Sound {

float SoundController::GetVolume() {
    if (!DataStorage::HasKey(SOUND_VOLUME_KEY)) {
        return StoredSwitch::Read(SOUND_STATE_KEY, true) ? kDefaultVolume : 0.0f;
    }
    const float stored = DataStorage::GetFloat(SOUND_VOLUME_KEY);
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : kDefaultVolume;
}

void SoundController::SaveVolume(float volume) {
    DataStorage::SetFloat(SOUND_VOLUME_KEY, std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : kDefaultVolume);
    // An older build of the game reads only the switch: a game silenced
    // here stays silent there.
    StoredSwitch::Save(SOUND_STATE_KEY, GetVolume() > 0.0f);
    OnUpdateVolume.Raise(GetVolume());
}

} // namespace Game::Mechanics::Sound
