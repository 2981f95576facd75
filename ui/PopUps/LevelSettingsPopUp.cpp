/*
 * Keeps slider positions apart from play settings: positions are saved and restored for each
 * level, while the settings given to listeners are worked out on confirming. InitFor restores the
 * positions and calls Init, which shows the pop-up and hooks up its buttons. Submit saves, raises
 * OnSubmit and ends in Close, which the close button calls directly.
 */
#include "ui/PopUps/LevelSettingsPopUp.h"

#include "economy/DataStorage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Mathf.h"

#include <nlohmann/json.hpp>

namespace Game::UI::PopUps {
namespace {

// The tables need a whole index: 2.4 gives 2, and a half goes to the even neighbour, so 2.5 gives
// 2 and 3.5 gives 4.
int StepOf(const Engine::UI::Slider& slider) {
    return static_cast<int>(Engine::RoundHalfToEven(slider.Value()));
}

} // namespace

void LevelSettingsPopUp::OnCreated() {
    // Current reads all three sliders unchecked; if one is missing, the authored choice stays at
    // zeros.
    if (amountOfCatchablesSlider && speedSlider && playDurationSider) {
        authored = Current();
    }
}

LevelSettingsPopUp::Choice LevelSettingsPopUp::Current() const {
    return {amountOfCatchablesSlider->Value(), speedSlider->Value(), playDurationSider->Value()};
}

void LevelSettingsPopUp::Show(const Choice& choice) {
    amountOfCatchablesSlider->SetValueWithoutNotify(choice.targets);
    speedSlider->SetValueWithoutNotify(choice.speedStep);
    playDurationSider->SetValueWithoutNotify(choice.durationStep);
}

LevelSettingsPopUp::Choice LevelSettingsPopUp::Remembered(const std::string& levelName) const {
    Choice choice = authored;
    const std::string key = ChoiceKey(levelName);
    if (!Mechanics::DataStorage::HasKey(key)) {
        return choice;
    }
    // A damaged value gives the authored positions for what cannot be read;
    // the sliders bring anything out of range back into it.
    const nlohmann::json stored = nlohmann::json::parse(Mechanics::DataStorage::GetString(key), nullptr, false);
    // The parse is told not to throw, so damaged text arrives here as a value that is not an
    // object.
    if (!stored.is_object()) {
        Engine::Log::Error("The last choice for " + levelName + " cannot be read: the first positions show");
        return choice;
    }
    // Each field is read on its own: if "speed" holds text and "targets" holds 12, the 12 is used
    // and the speed keeps its authored position.
    const auto read = [&stored](const char* field, float& into) {
        if (const auto it = stored.find(field); it != stored.end() && it->is_number()) {
            into = it->get<float>();
        }
    };
    read("targets", choice.targets);
    read("speed", choice.speedStep);
    read("duration", choice.durationStep);
    return choice;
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
    // Cleared first, so a second tap cannot submit again while listeners run.
    submitButton->onClick.Clear();
    const int count = static_cast<int>(amountOfCatchablesSlider->Value()); // toward zero
    const float speed = settingsSlidersValues->GetSpeedFromValue(StepOf(*speedSlider));
    const float duration = settingsSlidersValues->GetDurationFromValue(StepOf(*playDurationSider));
    const Mechanics::Data::StartLevelSettings settings(count, speed, duration);
    // Empty when the pop-up was shown by Init alone, with no level to remember the choice for.
    if (!levelShown.empty()) {
        const Choice chosen = Current();
        Mechanics::DataStorage::SetString(
            ChoiceKey(levelShown),
            nlohmann::json{{"targets", chosen.targets}, {"speed", chosen.speedStep}, {"duration", chosen.durationStep}}
                .dump());
    }
    OnSubmit.Raise(*this, settings);
    Close();
}

// OnClosed comes last, so a listener that shows the pop-up again does not have it hidden by the
// rest of this call.
void LevelSettingsPopUp::Close() {
    closeButton->onClick.Clear();
    submitButton->onClick.Clear();
    GetGameObject().SetActive(false);
    OnClosed.Raise();
}

} // namespace Game::UI::PopUps
