#pragma once

namespace Game::Mechanics::History {

/// Where and when a paw came down during a play: `x` and `y` across the
/// level's background picture, 0 to 1 from its bottom-left corner, and the
/// seconds of play (game time) since the play began.
struct PawPrint {
    float x = 0.0f;
    float y = 0.0f;
    float seconds = 0.0f;

    bool operator==(const PawPrint&) const = default;
};

} // namespace Game::Mechanics::History
