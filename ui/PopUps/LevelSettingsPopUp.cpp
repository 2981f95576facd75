#include "ui/PopUps/LevelSettingsPopUp.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Mathf.h"

namespace Game::UI::PopUps {
namespace {

int StepOf(const Engine::UI::Slider& slider) {
    return static_cast<int>(Engine::RoundHalfToEven(slider.Value()));
}

} // namespace

void LevelSettingsPopUp::Init() {
    GetGameObject().SetActive(true);
    // Once: showing it twice without a close still makes one tap act once.
    closeButton->onClick.AttachOnce<&LevelSettingsPopUp::Close>(this);
    submitButton->onClick.AttachOnce<&LevelSettingsPopUp::Submit>(this);
}

void LevelSettingsPopUp::Submit() {
    submitButton->onClick.Clear();
    const int count = static_cast<int>(amountOfCatchablesSlider->Value()); // toward zero
    const float speed = settingsSlidersValues->GetSpeedFromValue(StepOf(*speedSlider));
    const float duration = settingsSlidersValues->GetDurationFromValue(StepOf(*playDurationSider));
    const Mechanics::Data::StartLevelSettings settings(count, speed, duration);
    OnSubmit.Raise(*this, settings);
    Close();
}

void LevelSettingsPopUp::Close() {
    closeButton->onClick.Clear();
    submitButton->onClick.Clear();
    GetGameObject().SetActive(false);
    OnClosed.Raise();
}

} // namespace Game::UI::PopUps
