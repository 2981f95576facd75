#pragma once

#include "economy/StoredSetting.h"
#include "platform/engine/Event.h"

namespace Game::Mechanics::Vibration {

/// The catch buzz and its on/off setting. The setting lives only in the
/// preferences store, as the JSON text "true" or "false" under
/// VIBRATION_STATE_KEY (absent means on), and is read afresh on every catch.
class VibrateController {
public:
    VibrateController() = delete;

    static constexpr const char* VIBRATION_STATE_KEY = "vibrationState";

    /// Raised with the stored setting after every save. There is no
    /// instance to send it, so handlers get the setting alone.
    static inline Engine::Event<bool> OnUpdateVibrationState;
    static constexpr StoredSetting<bool> kSetting{VIBRATION_STATE_KEY, true, &OnUpdateVibrationState};

    /// One short buzz for a catch, unless vibration is off. The first call
    /// of the run obtains the device's vibrator.
    static void Vibrate();
    static bool GetStateVibration();
    static void SaveVibrationState(bool state);
    static void SwitchVibrationState();
    static void UpdateVibrationState();

    /// For tests only: forgets that the vibrator was obtained, as a new
    /// process would.
    static void ResetForTests() { _isInitialized = false; }

private:
    static inline bool _isInitialized = false;
};

} // namespace Game::Mechanics::Vibration
