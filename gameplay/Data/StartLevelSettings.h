#pragma once

namespace Game::Mechanics::Data {

/// The player's choices for one play.
struct StartLevelSettings {
    StartLevelSettings(int _objectsOnScreen, float _speed, float _duration)
        : objectsOnScreen(_objectsOnScreen), speed(_speed), duration(_duration) {}

    /// Catchables on the field at once.
    int objectsOnScreen;
    /// Multiplier of every catchable's move and turn speeds.
    float speed;
    /// Seconds; 0 or less is an endless play.
    float duration;
};

} // namespace Game::Mechanics::Data
