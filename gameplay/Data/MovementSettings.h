#pragma once

namespace Game::Mechanics::Data {

/// Movement settings of one play, shared by all of its catchables.
class MovementSettings {
public:
    explicit MovementSettings(float speedMultiplier, bool livelyPrey = false)
        : _speedMultiplier(speedMultiplier), _livelyPrey(livelyPrey) {}
    float SpeedMultiplier() const { return _speedMultiplier; }
    /// The owner's "Lively prey": each kind freezes, darts, hides and flees
    /// as its traits say; off, it runs on its steering alone.
    bool LivelyPrey() const { return _livelyPrey; }

private:
    float _speedMultiplier;
    bool _livelyPrey;
};

} // namespace Game::Mechanics::Data
