/*
 * Runs the settings pop-up from showing to closing. InitFor puts the level's stored choice, or
 * else the positions captured at creation, on the sliders and then calls Init, which shows the
 * pop-up and attaches the buttons. Submit turns the positions into a StartLevelSettings, stores
 * the positions themselves under the level's key, raises OnSubmit and ends in Close.
 */
#include "ui/PopUps/LevelSettingsPopUp.h"

#include "economy/DataStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"

namespace Game::UI::PopUps {
namespace {

// A tie goes to the even step: 1.5 and 2.5 both give step 2.
int StepOf(const Engine::UI::Slider& slider) {
    return static_cast<int>(Engine::RoundHalfToEven(slider.Value()));
}

} // namespace

void LevelSettingsPopUp::OnCreated() {
    if (amountOfCatchablesSlider && speedSlider && playDurationSider) {
        // Taken before a choice is shown, since Show overwrites the sliders, and these positions
        // are the fallback for a level without a readable choice.
        authored = Current();
    }
}

LevelChoice LevelSettingsPopUp::Current() const {
    return {amountOfCatchablesSlider->Value(), speedSlider->Value(), playDurationSider->Value(),
            !livelyPreySwitch || livelyPreySwitch->IsOn()};
}

void LevelSettingsPopUp::Show(const LevelChoice& choice) {
    amountOfCatchablesSlider->SetValueWithoutNotify(choice.targets);
    speedSlider->SetValueWithoutNotify(choice.speedStep);
    playDurationSider->SetValueWithoutNotify(choice.durationStep);
    if (livelyPreySwitch) {
        livelyPreySwitch->SetIsOnWithoutNotify(choice.livelyPrey);
    }
}

LevelChoice LevelSettingsPopUp::Remembered(const std::string& levelName) const {
    const std::string key = ChoiceKey(levelName);
    if (!Mechanics::DataStorage::HasKey(key)) {
        return authored;
    }
    const std::optional<LevelChoice> stored = ReadLevelChoice(Mechanics::DataStorage::GetString(key), authored);
    if (!stored) {
        Engine::Log::Error("The last choice for " + levelName + " cannot be read: the first positions show");
        return authored;
    }
    return *stored;
}

void LevelSettingsPopUp::InitFor(const Mechanics::Data::GameLevelData& level) {
    levelShown = level.LevelName();
    Show(Remembered(levelShown));
    if (levelTitle) {
        levelTitle->SetKey(levelShown);
    }
    Init();
}

void LevelSettingsPopUp::Init() {
    GetGameObject().SetActive(true);
    // Once: showing it twice without a close still makes one tap act once.
    closeButton->onClick.AttachOnce<&LevelSettingsPopUp::Close>(this);
    submitButton->onClick.AttachOnce<&LevelSettingsPopUp::Submit>(this);
}

void LevelSettingsPopUp::Submit() {
    // Detached first, so that a second tap while the listeners run cannot submit again.
    submitButton->onClick.Clear();
    const int count = static_cast<int>(amountOfCatchablesSlider->Value()); // toward zero
    const float speed = settingsSlidersValues->GetSpeedFromValue(StepOf(*speedSlider));
    const float duration = settingsSlidersValues->GetDurationFromValue(StepOf(*playDurationSider));
    const LevelChoice chosen = Current();
    const Mechanics::Data::StartLevelSettings settings(count, speed, duration, chosen.livelyPrey);
    // Empty when Init was called without InitFor: there is no level to remember the choice for.
    if (!levelShown.empty()) {
        Mechanics::DataStorage::SetString(ChoiceKey(levelShown), LevelChoiceText(chosen));
    }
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
