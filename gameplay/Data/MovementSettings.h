#pragma once

namespace Game::Mechanics::Data {

/// Movement settings of one play, shared by all of its catchables.
class MovementSettings {
public:
    explicit MovementSettings(float speedMultiplier) : _speedMultiplier(speedMultiplier) {}
    float SpeedMultiplier() const { return _speedMultiplier; }

private:
    float _speedMultiplier;
};

} // namespace Game::Mechanics::Data
