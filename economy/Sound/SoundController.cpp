#include "economy/Sound/SoundController.h"

#include "economy/DataStorage.h"

#include <algorithm>
#include <cmath>

namespace Game::Mechanics::Sound {

float SoundController::GetVolume() {
    if (!DataStorage::HasKey(kVolume.key)) {
        return kSoundSwitch.Read() ? kVolume.byDefault : 0.0f;
    }
    const float stored = kVolume.Read();
    return std::isfinite(stored) ? std::clamp(stored, 0.0f, 1.0f) : kVolume.byDefault;
}

void SoundController::SaveVolume(float volume) {
    kVolume.Write(std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : kVolume.byDefault);
    // An older build of the game reads only the switch: a game silenced
    // here stays silent there.
    kSoundSwitch.Write(GetVolume() > 0.0f);
    kVolume.Announce();
}

} // namespace Game::Mechanics::Sound
