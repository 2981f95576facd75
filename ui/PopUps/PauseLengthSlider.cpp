/*
 * Ties a slider to the stored pause length. Enabling moves the slider to the nearest offered
 * length and starts listening; each move then saves the length of its step and rewrites the label,
 * until disabling detaches the listener. SecondsAt serves both the saving and the text, so the two
 * agree.
 */
#include "ui/PopUps/PauseLengthSlider.h"

#include "platform/engine/Mathf.h"
#include "ui/CatLock.h"
#include "ui/PlayTimeText.h"

#include <algorithm>
#include <cstdlib>

namespace Game::UI::PopUps {

int PauseLengthSlider::SecondsAt(float sliderValue) const {
    if (seconds.empty()) {
        return CatLock::kDefaultPauseSeconds;
    }
    const int step = static_cast<int>(Engine::RoundHalfToEven(sliderValue));
    // Clamped, so a slider range wider than the list still gives a length: step 5 of three lengths
    // reads the last.
    return seconds[static_cast<std::size_t>(std::clamp(step, 0, static_cast<int>(seconds.size()) - 1))];
}

std::string PauseLengthSlider::TextFor(float sliderValue) const {
    return PlayTimeText(static_cast<float>(SecondsAt(sliderValue)));
}

void PauseLengthSlider::OnEnabled() {
    if (!slider) {
        return;
    }
    // The nearest step to what is stored: a hand-edited value shows near.
    const int stored = CatLock::PauseSeconds();
    // On a tie the earlier entry wins: with 15, 30 and 60 offered, a stored 45 shows 30.
    const auto nearest = std::min_element(
        seconds.begin(), seconds.end(), [stored](int a, int b) { return std::abs(a - stored) < std::abs(b - stored); });
    // Set without notifying, so that merely showing the slider does not overwrite a stored value
    // lying between steps.
    slider->SetValueWithoutNotify(nearest == seconds.end() ? 0.0f : static_cast<float>(nearest - seconds.begin()));
    slider->onValueChanged.AttachOnce<&PauseLengthSlider::Slider_OnValueChanged>(this);
    if (label) {
        label->text = TextFor(slider->Value());
    }
}

void PauseLengthSlider::OnDisabled() {
    if (slider) {
        slider->onValueChanged.Detach<&PauseLengthSlider::Slider_OnValueChanged>(this);
    }
}

void PauseLengthSlider::Slider_OnValueChanged(float value) {
    CatLock::SavePauseSeconds(SecondsAt(value));
    if (label) {
        label->text = TextFor(value);
    }
}

} // namespace Game::UI::PopUps
