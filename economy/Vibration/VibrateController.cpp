#include "economy/Vibration/VibrateController.h"

#include "economy/StoredSwitch.h"
#include "economy/Vibration/CustomVibration.h"
#include "platform/engine/Log.h"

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
    return StoredSwitch::Read(VIBRATION_STATE_KEY, true);
}

void VibrateController::SaveVibrationState(bool state) {
    StoredSwitch::Save(VIBRATION_STATE_KEY, state);
    UpdateVibrationState();
}

void VibrateController::SwitchVibrationState() {
    SaveVibrationState(!GetStateVibration());
}

void VibrateController::UpdateVibrationState() {
    OnUpdateVibrationState.Raise(GetStateVibration());
}

} // namespace Game::Mechanics::Vibration
