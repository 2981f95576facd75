#include "ui/PopUps/SettingSwitch.h"

#include "economy/Vibration/VibrateController.h"
#include "ui/CatLock.h"

namespace Game::UI::PopUps {

bool SettingSwitch::Stored(Setting which) {
    switch (which) {
    case Setting::Buzz:
        return Mechanics::Vibration::VibrateController::GetStateVibration();
    case Setting::CatLock:
        return CatLock::IsOn();
    }
    return true;
}

void SettingSwitch::OnEnabled() {
    if (!toggle) {
        return;
    }
    toggle->SetIsOnWithoutNotify(Stored(setting));
    toggle->onValueChanged.AttachOnce<&SettingSwitch::Toggle_OnValueChanged>(this);
}

void SettingSwitch::OnDisabled() {
    if (toggle) {
        toggle->onValueChanged.Detach<&SettingSwitch::Toggle_OnValueChanged>(this);
    }
}

void SettingSwitch::Toggle_OnValueChanged(bool on) {
    switch (setting) {
    case Setting::Buzz:
        Mechanics::Vibration::VibrateController::SaveVibrationState(on);
        break;
    case Setting::CatLock:
        CatLock::Save(on);
        break;
    }
}

} // namespace Game::UI::PopUps
