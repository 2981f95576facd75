#pragma once

#include "gameplay/MovementTraits.h"
#include "platform/engine/Vector2.h"

namespace Game::Mechanics::GamePlay {

/// How a kind of catchable runs, as authored, with the code's defaults: the
/// fields of every `MovementSystem`, and what the catalogue of kinds reads.
struct AuthoredMovement {
    /// Degrees per second at speed multiplier 1.
    float baseRotationSpeed = 0.0f;
    /// World units per second at speed multiplier 1.
    float baseMoveSpeed = 10.0f;
    /// Seconds (min, max) between two automatic new targets at multiplier 1.
    Engine::Vector2 rangeOfMoveTargetsUpdates{0.0f, 0.0f};
    /// Degrees: below this angle to the steering direction there is no turn.
    float turnAngleLimit = 1.0f;
    /// Seconds outside the move zone before a new target is picked.
    float delayAfterZoneLeave = 0.5f;
    /// Freezes, darts, hides, flight and weave in a play with lively prey.
    MovementTraits traits;
};

} // namespace Game::Mechanics::GamePlay
