/*
 * Binds a toggle to one stored setting: enabling loads the value and listens, a flip saves,
 * disabling stops listening. Record picks the setting for both reading and saving.
 */
#include "ui/PopUps/SettingSwitch.h"

#include "economy/Vibration/VibrateController.h"
#include "ui/CatLock.h"

namespace Game::UI::PopUps {

const Mechanics::StoredSetting<bool>& SettingSwitch::Record(Setting which) {
    switch (which) {
    case Setting::Buzz:
        return Mechanics::Vibration::VibrateController::kSetting;
    case Setting::CatLock:
        return CatLock::kSetting;
    }
    return CatLock::kSetting;
}

void SettingSwitch::OnEnabled() {
    if (!toggle) {
        return;
    }
    // Set without notifying, so that showing the switch does not save the value it has just read.
    toggle->SetIsOnWithoutNotify(Record(setting).Read());
    toggle->onValueChanged.AttachOnce<&SettingSwitch::Toggle_OnValueChanged>(this);
}

void SettingSwitch::OnDisabled() {
    if (toggle) {
        toggle->onValueChanged.Detach<&SettingSwitch::Toggle_OnValueChanged>(this);
    }
}

void SettingSwitch::Toggle_OnValueChanged(bool on) {
    Record(setting).Save(on);
}

} // namespace Game::UI::PopUps
