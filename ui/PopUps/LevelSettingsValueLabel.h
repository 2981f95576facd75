#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"

#include <string>

namespace Game::UI::PopUps {

/// Shows beside a settings slider what it stands for: the number of
/// targets ("3"), the speed of its step ("×1.5", drawn "1.5×" where the
/// screen is read from the right, so that the sign still comes first), the
/// play time of its step ("1:00", "∞" for endless) or the volume's step
/// ("0" is silent). Written so that no language needs words.
/// Refreshed every frame while shown.
class LevelSettingsValueLabel final : public Engine::Component {
public:
    LevelSettingsValueLabel() { SetAnimated(false); } // follows its slider, which input moves
    enum class Shows { TargetCount, Speed, Duration, VolumeStep };

    // Authored.
    Shows shows = Shows::TargetCount;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> label;
    /// The step tables (speed and duration only).
    Engine::Ref<LevelSettingsSlidersValues> values;

    /// The text for a slider value.
    std::string TextFor(float sliderValue) const;

protected:
    void OnEnabled() override { Refresh(); }
    void OnFrame() override { Refresh(); }

private:
    void Refresh();
};

} // namespace Game::UI::PopUps
