#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"

namespace Game::UI::PopUps {

/// The owner's sound volume on a slider of the level settings pop-up, in
/// kSteps whole steps from 0 (silent) to the loudest: it shows the stored
/// volume whenever it is shown, stores every change at once and lets the
/// owner hear the new volume.
class VolumeSlider final : public Engine::Component {
public:
    static constexpr int kSteps = 10;

    // Authored.
    Engine::Ref<Engine::UI::Slider> slider;
    /// Heard at every change, at the new volume; none: quiet.
    Engine::AudioClipAsset sample;

protected:
    /// Gives the slider its range: the steps.
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void Slider_OnValueChanged(float step);
};

} // namespace Game::UI::PopUps
