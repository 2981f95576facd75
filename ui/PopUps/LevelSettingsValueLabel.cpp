/*
 * Writes the text beside a settings slider, anew on each frame. TextFor picks the reading by
 * `shows`: counts and volume steps come straight from the slider value, while speed and duration
 * go through the step tables. A missing table or a step outside it falls out of the switch and
 * shows "?".
 */
#include "ui/PopUps/LevelSettingsValueLabel.h"

#include "platform/engine/Mathf.h"
#include "platform/engine/StringFormat.h"
#include "platform/ui/Layout.h"
#include "ui/PlayTimeText.h"

#include <vector>

namespace Game::UI::PopUps {
namespace {

constexpr const char* kEndless = "\u221E";

// Looks a step up without the table's own report: a label asks every frame.
const float* StepValue(const std::vector<float>& table, float sliderValue) {
    // Rounded as LevelSettingsPopUp rounds on submit, so that the label names the step the play
    // will get: 2.5 reads step 2, 3.5 step 4.
    const int step = static_cast<int>(Engine::RoundHalfToEven(sliderValue));
    return step >= 0 && step < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(step)] : nullptr;
}

std::string PlayTime(float seconds) {
    return seconds <= 0.0f ? kEndless : PlayTimeText(seconds);
}

} // namespace

std::string LevelSettingsValueLabel::TextFor(float sliderValue) const {
    switch (shows) {
    case Shows::TargetCount:
    case Shows::VolumeStep:
        // Cut toward zero like the count in LevelSettingsPopUp::Submit: 3.9 shows "3".
        return std::to_string(static_cast<int>(sliderValue));
    case Shows::Speed:
        if (const float* speed = values ? StepValue(values->speedValues, sliderValue) : nullptr) {
            // Read from the right the sign still comes first: at the right.
            const std::optional<Engine::UI::Placement> placement = Engine::UI::PlacementOf(GetGameObject());
            const bool fromTheRight = placement && placement->mirrored;
            // %g drops trailing zeros, so 1.5 shows as "×1.5" and 2.0 as "×2".
            return Engine::Format(fromTheRight ? "%g\u00D7" : "\u00D7%g", static_cast<double>(*speed));
        }
        break;
    case Shows::Duration:
        if (const float* duration = values ? StepValue(values->durationValues, sliderValue) : nullptr) {
            return PlayTime(*duration);
        }
        break;
    }
    return "?";
}

void LevelSettingsValueLabel::Refresh() {
    if (slider && label) {
        label->text = TextFor(slider->Value());
    }
}

} // namespace Game::UI::PopUps
