#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace Game::UI::PopUps {

/// The level settings pop-up's slider for the owner's pause length under
/// the cat lock (CatLock::PauseSeconds): its steps are `seconds`; it shows
/// the stored setting whenever it is shown (the nearest step), stores every
/// move at once, and writes the step's time beside it ("0:15").
class PauseLengthSlider final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> label;
    /// The lengths offered, shortest first: slider step 0 is the first.
    std::vector<int> seconds;

    /// The text beside the slider at a step.
    std::string TextFor(float sliderValue) const;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Slider_OnValueChanged(float value);
    int SecondsAt(float sliderValue) const;
};

} // namespace Game::UI::PopUps
