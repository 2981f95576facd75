#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Game::UI::PopUps {

/// A level's last confirmed choice on the settings pop-up: the positions of
/// its three sliders (the number of targets, the speed and the duration
/// steps) and its "Lively prey" switch.
struct LevelChoice {
    float targets = 0.0f;
    float speedStep = 0.0f;
    float durationStep = 0.0f;
    bool livelyPrey = true;

    bool operator==(const LevelChoice&) const = default;
};

/// The choice as the preferences keep it: a JSON object with "targets",
/// "speed", "duration" and "lively".
std::string LevelChoiceText(const LevelChoice& choice);

/// A kept choice read over `authored`: a position that is missing or no
/// number a float holds stays as authored (the sliders bring any other
/// number into their range), and so does a switch that is missing or no
/// true or false (a choice kept before the switch was there); nothing when
/// the text is no JSON object.
std::optional<LevelChoice> ReadLevelChoice(std::string_view stored, const LevelChoice& authored);

} // namespace Game::UI::PopUps
