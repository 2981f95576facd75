#pragma once

namespace Game::Mechanics::Data {

/// Catch settings of one play, shared by all of its catchables.
struct CatchableSettings {
    explicit CatchableSettings(int points) : pointsReward(points) {}

    /// Points one catch earns.
    int pointsReward;
};

} // namespace Game::Mechanics::Data
