#pragma once

#include "platform/engine/Vector2.h"

namespace Game::Mechanics::GamePlay {

/// What makes a kind of catchable lively, as authored: a few traits that
/// the movement combines, each off at its code default. Seconds and speeds
/// are at speed multiplier 1; the play's multiplier scales them all, as it
/// does the steering (a faster play freezes, darts and hides for shorter).
/// They count only in a play with lively prey; without, a catchable runs
/// on as its steering alone says.
struct MovementTraits {
    /// Stop-and-go: seconds (min, max) between two freezes; (0, 0) never.
    Engine::Vector2 pauseEvery{0.0f, 0.0f};
    /// Seconds (min, max) a freeze lasts.
    Engine::Vector2 pauseLength{0.0f, 0.0f};
    /// Chance in [0, 1] that a freeze ends in a dart (bask and bolt).
    float boltAfterPause = 0.0f;

    /// Darts: seconds (min, max) between two darts; (0, 0) never.
    Engine::Vector2 dartEvery{0.0f, 0.0f};
    /// Seconds (min, max) a dart lasts; also a flight's.
    Engine::Vector2 dartLength{0.0f, 0.0f};
    /// Factor (min, max) of its speed while it darts or flees.
    Engine::Vector2 dartSpeed{1.0f, 1.0f};
    /// Degrees (min, max) of the sharp turn a dart starts with, to a random side.
    Engine::Vector2 dartTurn{0.0f, 0.0f};

    /// Hides: chance in [0, 1] that running off the move zone it hides.
    float hideChance = 0.0f;
    /// Seconds (min, max) it stays out of sight before it peeks back in.
    Engine::Vector2 hideLength{0.0f, 0.0f};
    /// World units along the edge, either way, from where it left to where it comes back.
    float peekDistance = 0.0f;

    /// Flees: a paw landing within this many world units of it makes it turn
    /// away and dart, when it is the nearest prey; 0: paws do not scare it.
    float fleeRadius = 0.0f;

    /// Jitter and flutter: degrees either side that its run swings off its
    /// heading, and swings (there and back) a second; 0 runs straight.
    float weaveAngle = 0.0f;
    float weaveRate = 0.0f;

    bool Pauses() const { return pauseEvery.y > 0.0f; }
    bool Darts() const { return dartEvery.y > 0.0f; }
};

} // namespace Game::Mechanics::GamePlay
