#pragma once

#include "platform/engine/Component.h"

#include <vector>

namespace Game::UI::PopUps {

/// The two step tables of the level settings: a slider position is a step
/// number into one of them.
class LevelSettingsSlidersValues final : public Engine::Component {
public:
    // Authored.
    /// Speed multiplier per speed step, from step 0.
    std::vector<float> speedValues;
    /// Play seconds per duration step, from step 0; 0 or less is endless.
    std::vector<float> durationValues;

    /// The entry at `sliderKey`; outside the table 1.0, with a log line.
    float GetSpeedFromValue(int sliderKey) const;
    float GetDurationFromValue(int sliderKey) const;
};

} // namespace Game::UI::PopUps
