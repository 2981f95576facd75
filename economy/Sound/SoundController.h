#pragma once

#include "economy/StoredSetting.h"
#include "platform/engine/Event.h"

namespace Game::Mechanics::Sound {

/// The owner's sound volume, from 0 (silent) to 1, beside the command
/// line's mute (which opens no sound device at all). Kept in the
/// preferences store as a float under SOUND_VOLUME_KEY.
///
/// A store from before the volume holds only the on/off switch, the JSON
/// text "true" or "false" under SOUND_STATE_KEY: off reads as 0, on (or
/// nothing stored at all) as kDefaultVolume.
class SoundController {
public:
    SoundController() = delete;

    static constexpr const char* SOUND_VOLUME_KEY = "soundVolume";
    static constexpr const char* SOUND_STATE_KEY = "soundState";
    static constexpr float kDefaultVolume = 0.8f;

    /// Raised with the stored volume after every save.
    static inline Engine::Event<float> OnUpdateVolume;
    static constexpr StoredSetting<float> kVolume{SOUND_VOLUME_KEY, kDefaultVolume, &OnUpdateVolume};
    /// The switch older builds read.
    static constexpr StoredSetting<bool> kSoundSwitch{SOUND_STATE_KEY, true};

    static float GetVolume();
    /// Stores `volume`, held to 0..1.
    static void SaveVolume(float volume);
    /// The gain the mixer gives every voice at `volume`: its square, since
    /// the ear hears a halved gain as only a little softer, so that each
    /// step of the slider sounds about as much softer as the one before.
    static float GainOf(float volume) { return volume * volume; }
};

} // namespace Game::Mechanics::Sound
