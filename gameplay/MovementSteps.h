#pragma once

#include "gameplay/GamePlaceManager.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Ref.h"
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

/// The late per-frame step of every MovementSystem of a World, in one loop:
/// each turns toward its steering direction (the shorter way, never past
/// it, not within its dead band, three times faster outside the move zone)
/// and runs on along its heading, its place and heading read and written in
/// the World's TransformStore; leaving the zone starts its wait for a target
/// back in.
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
    void Run(std::uint32_t index, float delta);

    // The play fields the movements run in (one in a play), each with its
    // move zone as it is in this frame. The first is none.
    std::vector<Engine::Ref<GamePlaceManager>> fields_;
    std::vector<Engine::Rect> moveZones_;
};

} // namespace Game::Mechanics::GamePlay
