#pragma once

#include "gameplay/AuthoredMovement.h"
#include "gameplay/Data/MovementSettings.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/MovementSteps.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace Game::Mechanics::GamePlay {

/// Makes a catchable run about the play field like a small animal: always
/// forward along its heading (its up axis) at a fixed speed, turning
/// gradually toward a steering direction, picking a new random target in
/// the move zone from time to time, and, once outside the zone, turning
/// three times harder and soon picking a target that brings it back. It
/// never stops at a target; it runs on past it until the next one.
///
/// Moves in the late per-frame step, so a touch test in the per-frame step
/// sees where the previous frame left it. Everything counts scaled time:
/// while the game is paused it stands still, routines included.
///
/// Its authored fields are those of `AuthoredMovement`; the speeds and the
/// dead band are taken when it starts (Init). Stepped with every other
/// movement by MovementSteps, which keeps its running state.
class MovementSystem final : public Engine::Component, public AuthoredMovement {
public:
    using System = MovementSteps;

    /// The steering direction: from where the catchable was when its target
    /// was picked to that target; not normalised, not updated as it moves.
    Engine::Vector3 CurrentDir() const { return State().steering; }
    void SetCurrentDir(Engine::Vector3 direction) { State().steering = direction; }

    /// Starts moving with the play's speed multiplier (at every spawn); the
    /// position and heading are left as they are.
    void Init(const Data::MovementSettings& settings);
    /// The play field's view changed from `before` to `after` (a turned
    /// screen): the catchable, its target and its steering direction are
    /// stretched along, each axis on its own, so it keeps its place in the
    /// view and runs on as it did. Its heading is left as it is.
    void FollowView(const Engine::Rect& before, const Engine::Rect& after);

    Engine::Vector3 CurrentTarget() const { return {_currentTarget.x, _currentTarget.y, 0.0f}; }
    /// The running routines; each reads empty whenever its routine is not running.
    const Engine::RoutineHandle& AutoTargetUpdateRoutine() const { return _autoTargetUpdateRoutine; }
    const Engine::RoutineHandle& WaitAfterZoneLeaveRoutine() const { return waitAfterZoneLeave; }

protected:
    void Inject(const Engine::Container& container) override;
    void OnEnabled() override;

private:
    friend class MovementSteps;

    MovementState& State() const { return MovementSteps::RecordOf(*this); }
    /// Its first late step on the field when it was not started (Init).
    void StartTargets();
    /// It left the move zone: a new target soon, unless it comes back.
    void StartZoneLeaveWait();

    Engine::Routine AutoChangeTarget();
    Engine::Routine WaitAfterZoneLeave();
    void UpdateTarget();
    bool CheckIfInTheTargetZone() const;
    Engine::Rect MoveZone() const;

    Engine::Vector2 _currentTarget;
    float _speedSetting = 0.0f;
    Engine::RoutineHandle _autoTargetUpdateRoutine;
    Engine::RoutineHandle waitAfterZoneLeave;
};

} // namespace Game::Mechanics::GamePlay
