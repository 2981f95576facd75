#pragma once

namespace Game::Mechanics::Data {

/// The player's choices for one play.
struct StartLevelSettings {
    StartLevelSettings(int _objectsOnScreen, float _speed, float _duration, bool _livelyPrey = false)
        : objectsOnScreen(_objectsOnScreen), speed(_speed), duration(_duration), livelyPrey(_livelyPrey) {}

    /// Catchables on the field at once.
    int objectsOnScreen;
    /// Multiplier of every catchable's move and turn speeds.
    float speed;
    /// Seconds; 0 or less is an endless play.
    float duration;
    /// The catchables freeze, dart, hide and flee as their kind's traits say.
    bool livelyPrey;
};

} // namespace Game::Mechanics::Data
