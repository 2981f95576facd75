#pragma once

#include "gameplay/GamePlaceManager.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TransformStore.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <vector>

namespace Game::Mechanics::GamePlay {

class MovementSystem;

/// What a movement's late step reads and writes: where it runs (the play
/// field), the way to its target, its speeds at the play's multiplier and
/// its dead band as it was started, and where its routines stand (their
/// handles are the component's).
struct MovementState {
    Engine::Vector3 steering;
    float turnSpeed = 0.0f; // degrees a second
    float moveSpeed = 0.0f; // world units a second
    float turnAngleLimit = 1.0f;
    bool moving = false;
    bool startTargets = false;   // on the field, not started (Init) yet
    bool waitingOutside = false; // the wait after leaving the zone runs
    std::uint16_t field = 0;     // its play field, in MovementSteps' list of them
};

/// What every movement's late step of a frame works with.
struct MovementFrame {
    Engine::TransformStore& transforms;
    const std::vector<Engine::Rect>& moveZones; // of the play fields, by MovementState::field
    float delta;                                // game seconds
};

/// The late per-frame step of every MovementSystem of a World, in one loop:
/// each turns and runs on as MovementSystem says, its place and heading
/// read and written in the World's TransformStore.
class MovementSteps final : public Engine::ComponentTable<MovementSystem, MovementState> {
public:
    explicit MovementSteps(Engine::World& world);

    /// The play field the movement runs in (none: it is outside any zone).
    static void SetField(const MovementSystem& movement, const Engine::Ref<GamePlaceManager>& field);
    static const GamePlaceManager* FieldOf(const MovementSystem& movement);

protected:
    void OnLateFrame() override;

private:
    // The play fields the movements run in (one in a play), each with its
    // move zone as it is in this frame. The first is none.
    std::vector<Engine::Ref<GamePlaceManager>> fields_;
    std::vector<Engine::Rect> moveZones_;
};

} // namespace Game::Mechanics::GamePlay
