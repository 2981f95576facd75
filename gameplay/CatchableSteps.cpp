#include "gameplay/CatchableSteps.h"

#include "gameplay/CatchableObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {
namespace {
// At or below this time scale the game counts as paused.
constexpr float kPausedTimeScale = 0.01f;
// How many catchables ahead the loop asks for a collider's transform slot.
constexpr std::uint32_t kFetchAhead = 8;
} // namespace

void CatchableSteps::MeasureCollider(const CatchableObject& catchable) {
    CatchableState& state = RecordOf(catchable);
    const Engine::Collider2D* collider = catchable.objCollider.Get();
    state.colliderSlot = collider ? collider->GetTransform().Slot() : Engine::TransformStore::kNone;
    state.colliderReach = collider ? collider->ReachFromOrigin() : 0.0f;
}

bool CatchableSteps::TakeTouches() {
    touches_.clear();
    Engine::World& world = GetWorld();
    camera_ = world.MainCamera();
    if (world.Input().TouchCount() == 0 || world.Time().TimeScale() <= kPausedTimeScale || !camera_) {
        return false;
    }
    TurnTouches(*camera_);
    return true;
}

void CatchableSteps::TurnTouches(const Engine::Camera& camera) {
    touches_.clear();
    const Engine::Camera::View view = camera.CurrentView();
    for (const Engine::Touch& touch : GetWorld().Input().Touches()) {
        touches_.push_back(view.ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f}).XY());
    }
}

inline std::size_t CatchableSteps::FirstTouchNear(std::uint32_t index, std::size_t from) const {
    const CatchableState& state = RecordAt(index);
    if (state.colliderSlot == Engine::TransformStore::kNone) {
        return touches_.size();
    }
    const Engine::WorldBound reach = Transforms().BoundOf(state.colliderSlot, state.colliderReach);
    const Engine::Vector2* touches = touches_.data();
    const std::size_t count = touches_.size();
    std::size_t touch = from;
    while (touch < count && !reach.MayHold(touches[touch])) {
        ++touch;
    }
    return touch;
}

bool CatchableSteps::TestTouches(std::uint32_t index) {
    bool caught = false;
    for (std::size_t touch = FirstTouchNear(index, 0); touch < touches_.size();
         touch = FirstTouchNear(index, touch + 1)) {
        const Engine::Collider2D* collider = MemberAt(index).objCollider.Get();
        if (!collider || !collider->OverlapPoint(touches_[touch])) {
            continue;
        }
        MemberAt(index).ColliderClick();
        caught = true;
        // The catch ran game code, which may have moved the camera, and the
        // catchable: it comes straight back when its pool held no other.
        TurnTouches(*camera_);
    }
    return caught;
}

void CatchableSteps::OnFrame() {
    bool testing = TakeTouches();
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (i + kFetchAhead < count && RecordAt(i + kFetchAhead).colliderSlot != Engine::TransformStore::kNone) {
            Transforms().Prefetch(RecordAt(i + kFetchAhead).colliderSlot);
        }
        if (!TakesPart(i)) {
            continue;
        }
        // Most catchables are far from every touch: the bound turns them away.
        if (testing && FirstTouchNear(i, 0) < touches_.size() && TestTouches(i)) {
            testing = TakeTouches();
        }
        // Still on the field unless the catch took it off.
        if (TakesPart(i) && RecordAt(i).startSqueaks) {
            MemberAt(i).StartSqueaks();
        }
    }
}

} // namespace Game::Mechanics::GamePlay
