/*
 * Maps the stored volume to whole slider steps and back. The range is set on creation, before
 * enabling places the handle.
 */
#include "ui/PopUps/VolumeSlider.h"

#include "economy/Sound/SoundController.h"
#include "platform/engine/World.h"

#include <cmath>

namespace Game::UI::PopUps {

using Mechanics::Sound::SoundController;

void VolumeSlider::OnCreated() {
    if (slider) {
        slider->minValue = 0.0f;
        slider->maxValue = static_cast<float>(kSteps);
        slider->wholeNumbers = true;
    }
}

void VolumeSlider::OnEnabled() {
    if (!slider) {
        return;
    }
    // Rounded to the nearest step: a volume of 0.34 gives 3.4 and shows as 3, while the stored
    // 0.34 stays until the owner moves the slider.
    slider->SetValueWithoutNotify(std::round(SoundController::GetVolume() * static_cast<float>(kSteps)));
    slider->onValueChanged.AttachOnce<&VolumeSlider::Slider_OnValueChanged>(this);
}

void VolumeSlider::OnDisabled() {
    if (slider) {
        slider->onValueChanged.Detach<&VolumeSlider::Slider_OnValueChanged>(this);
    }
}

void VolumeSlider::Slider_OnValueChanged(float step) {
    // Step 7 saves 0.7. Saving comes first so the sample plays at the new volume.
    SoundController::SaveVolume(step / static_cast<float>(kSteps));
    GetWorld().Audio().Play(sample);
}

} // namespace Game::UI::PopUps
