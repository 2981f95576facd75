#pragma once

#include "gameplay/GamePlaceManager.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/TransformStore.h"
#include "platform/engine/Vector2.h"

#include <cstdint>

namespace Game::Mechanics::GamePlay {

class MovementSystem;

/// A movement's running state, as its loop reads it: where it runs (the
/// play field), the target it last picked and the way to it, its speeds at
/// the play's multiplier and its dead band as it was started, and its two
/// routines.
struct MovementState {
    Engine::Ref<GamePlaceManager> placeManager;
    Engine::Vector3 steering;
    Engine::Vector2 target;
    float turnSpeed = 0.0f; // degrees a second
    float moveSpeed = 0.0f; // world units a second
    float turnAngleLimit = 1.0f;
    bool moving = false;
    Engine::RoutineHandle autoTargetRoutine;
    Engine::RoutineHandle zoneLeaveRoutine;
};

/// What every movement's late step of a frame works with.
struct MovementFrame {
    Engine::TransformStore& transforms;
    const Engine::RoutineScheduler& routines;
    float delta; // game seconds
};

/// The late per-frame step of every MovementSystem of a World, in one loop:
/// each turns and runs on as MovementSystem says, its place and heading
/// read and written in the World's TransformStore.
class MovementSteps final : public Engine::ComponentTable<MovementSystem, MovementState> {
public:
    explicit MovementSteps(Engine::World& world) : ComponentTable(world) {}

protected:
    void OnLateFrame() override;
};

} // namespace Game::Mechanics::GamePlay
