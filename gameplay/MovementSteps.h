#pragma once

#include "gameplay/GamePlaceManager.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"

#include <cstdint>
#include <limits>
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
    // Lively prey: seconds until its mood changes (counted down by the loop),
    // its speed's factor now (0 frozen, above 1 darting), the paw's reach
    // that scares it, and the swing of its run off its heading (radians
    // either side, radians of the swing's cycle a second, where in the cycle
    // it is). All stay at rest without lively prey.
    float untilMoodChange = std::numeric_limits<float>::infinity();
    float pace = 1.0f;
    float fleeRadius = 0.0f;
    float weaveAngle = 0.0f;
    float weaveRate = 0.0f;
    float weavePhase = 0.0f;
    bool moving = false;
    bool startTargets = false;   // on the field, not started (Init) yet
    bool waitingOutside = false; // the wait after leaving the zone runs
    bool lively = false;         // started with lively prey
    bool hidden = false;         // out of sight, running straight on until it peeks back in
    bool wasInside = false;      // inside the move zone in its last step
    std::uint16_t field = 0;     // its play field, in MovementSteps' list of them
};

/// The late per-frame step of every MovementSystem of a World, in one loop:
/// each turns toward its steering direction (the shorter way, never past
/// it, not within its dead band, three times faster outside the move zone)
/// and runs on along its heading, its place and heading read and written in
/// the World's TransformStore; leaving the zone starts its wait for a target
/// back in. Lively prey counts down to its next change of mood (calling its
/// component when the time is up), runs at its pace, swings off its heading
/// as its weave says, may hide when it leaves the zone (then runs straight
/// on, out of sight), and, before the loop, the nearest one within its
/// reach of a paw that has just landed flees it.
class MovementSteps final : public Engine::ComponentTable<MovementSystem, MovementState> {
public:
    explicit MovementSteps(Engine::World& world);

    /// The play field the movement runs in (none: it is outside any zone).
    static void SetField(const MovementSystem& movement, const Engine::Ref<GamePlaceManager>& field);
    static const GamePlaceManager* FieldOf(const MovementSystem& movement);
    /// Left and bottom edges inside, right and top outside.
    static bool InZone(const Engine::Rect& zone, Engine::Vector3 position) {
        return zone.x <= position.x && position.x < zone.x + zone.width && zone.y <= position.y &&
               position.y < zone.y + zone.height;
    }

protected:
    void OnLateFrame() override;

private:
    /// One moving member's turn and run, compiled apart for lively prey.
    template <bool Lively>
    void Run(std::uint32_t index, float delta);
    /// Each paw that lands in this frame scares the nearest lively prey
    /// within its flight reach (caught ones are off the field already).
    void ScareFromPaws();
    /// The member nearest `paw` within its own flight reach; Count() when none.
    std::uint32_t NearestScared(Engine::Vector2 paw) const;

    // The play fields the movements run in (one in a play), each with its
    // move zone as it is in this frame. The first is none.
    std::vector<Engine::Ref<GamePlaceManager>> fields_;
    std::vector<Engine::Rect> moveZones_;
};

} // namespace Game::Mechanics::GamePlay
