#include "economy/Vibration/VibrateController.h"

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
    return kSetting.Read();
}

void VibrateController::SaveVibrationState(bool state) {
    kSetting.Write(state);
    UpdateVibrationState();
}

void VibrateController::SwitchVibrationState() {
    SaveVibrationState(!GetStateVibration());
}

void VibrateController::UpdateVibrationState() {
    kSetting.Announce();
}

} // namespace Game::Mechanics::Vibration
