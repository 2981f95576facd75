#pragma once

#include "platform/engine/Collider2D.h"
#include "platform/engine/ComponentSystem.h"
#include "platform/engine/TransformStore.h"
#include "platform/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {
class Camera;
}

namespace Game::Mechanics::GamePlay {

class CatchableObject;

/// What the catchables' loop reads of one catchable: its collider as
/// measured when the catchable last came onto the field (or was started),
/// and whether it still has to start squeaking.
struct CatchableState {
    std::uint32_t colliderSlot = Engine::TransformStore::kNone; // of the collider's object
    float colliderReach = 0.0f;                                 // Collider2D::ReachFromOrigin
    bool startSqueaks = false;                                  // on the field, not started (Init) yet
};

/// The per-frame step of every CatchableObject of a World, in one loop. The
/// frame's touches are turned into world points once, by the main camera,
/// and each catchable tests them against its collider: a point beyond the
/// collider's reach is turned away from the catchable's state alone, before
/// the exact test. A catch runs game code, so after it the touches are
/// turned again (the camera may have moved) and, from the next catchable
/// on, the pause and the camera are read again too. Then a catchable that
/// came onto the field without being started starts squeaking.
class CatchableSteps final : public Engine::ComponentTable<CatchableObject, CatchableState> {
public:
    explicit CatchableSteps(Engine::World& world) : ComponentTable(world) {}

    /// Takes the measure of the catchable's collider for the touch test.
    static void MeasureCollider(const CatchableObject& catchable);

protected:
    void OnFrame() override;

private:
    /// The frame's touches in the world, unless there are none, the game is
    /// paused or there is no camera; whether there are any.
    bool TakeTouches();
    void TurnTouches(const Engine::Camera& camera);
    /// Tests every touch on the catchable, catching it on each that lands;
    /// whether any did.
    bool TestTouches(std::uint32_t index);
    /// The first touch from `from` on that may land on the catchable (the
    /// count of touches when none may).
    std::size_t FirstTouchNear(std::uint32_t index, std::size_t from) const;

    const Engine::Camera* camera_ = nullptr;
    std::vector<Engine::Vector2> touches_; // in the world, reused every frame
};

} // namespace Game::Mechanics::GamePlay
