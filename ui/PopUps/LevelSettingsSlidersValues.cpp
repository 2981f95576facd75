/*
 * Turns slider steps into speeds and play durations through two tables that share one lookup, so
 * both treat a bad step alike.
 */
#include "ui/PopUps/LevelSettingsSlidersValues.h"

#include "platform/engine/Log.h"

namespace Game::UI::PopUps {
namespace {

// With three entries, keys 0 to 2 are found, while -1 or 3 is logged and gives 1.
float ValueAt(const std::vector<float>& table, int key) {
    if (key >= 0 && key < static_cast<int>(table.size())) {
        return table[static_cast<std::size_t>(key)];
    }
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info(" Key out of array index ");
    return 1.0f;
}

} // namespace

float LevelSettingsSlidersValues::GetSpeedFromValue(int sliderKey) const {
    return ValueAt(speedValues, sliderKey);
}
float LevelSettingsSlidersValues::GetDurationFromValue(int sliderKey) const {
    return ValueAt(durationValues, sliderKey);
}

} // namespace Game::UI::PopUps
