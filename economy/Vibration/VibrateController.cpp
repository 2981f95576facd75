#include "economy/Vibration/VibrateController.h"

#include "economy/DataStorage.h"
#include "economy/Vibration/CustomVibration.h"
#include "platform/engine/Log.h"

#include <nlohmann/json.hpp>

namespace Game::Mechanics::Vibration {

void VibrateController::Vibrate() {
    if (!_isInitialized) {
        // Set first: Init is asked once per run even if it fails.
        _isInitialized = true;
        CustomVibration::Init();
    }
    if (GetStateVibration()) {
        // Fixed log text: keep it letter for letter.
        Engine::Log::Info("[VibrateController] Vibrate");
        CustomVibration::VibratePop();
    }
}

bool VibrateController::GetStateVibration() {
    if (!DataStorage::HasKey(VIBRATION_STATE_KEY)) {
        return true;
    }
    // Anything but a JSON boolean (a hand-edited value) counts as the default.
    const nlohmann::json stored = nlohmann::json::parse(DataStorage::GetString(VIBRATION_STATE_KEY), nullptr, false);
    return stored.is_boolean() ? stored.get<bool>() : true;
}

void VibrateController::SaveVibrationState(bool state) {
    DataStorage::SetString(VIBRATION_STATE_KEY, nlohmann::json(state).dump());
    UpdateVibrationState();
}

void VibrateController::SwitchVibrationState() {
    SaveVibrationState(!GetStateVibration());
}

void VibrateController::UpdateVibrationState() {
    OnUpdateVibrationState.Raise(GetStateVibration());
}

} // namespace Game::Mechanics::Vibration
