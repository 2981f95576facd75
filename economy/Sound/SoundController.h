#pragma once

#include "platform/engine/Event.h"

namespace Game::Mechanics::Sound {

/// The player's sound setting, on or off, beside the command line's mute
/// (which opens no sound device at all). Kept in the preferences store as
/// the JSON text "true" or "false" under SOUND_STATE_KEY; absent means on.
class SoundController {
public:
    SoundController() = delete;

    static constexpr const char* SOUND_STATE_KEY = "soundState";

    /// Raised with the stored setting after every save.
    static inline Engine::Event<bool> OnUpdateSoundState;

    static bool GetStateSound();
    static void SaveSoundState(bool state);
};

} // namespace Game::Mechanics::Sound
