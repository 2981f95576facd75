/*
 * Chooses where a moving object heads; MovementSteps does the turning and advancing each frame
 * from the state filled in here. Init sets the speeds and starts a routine that picks a new random
 * target after each wait. A second routine, started when the object leaves the zone, picks one if
 * it is still outside after a delay. The field must be injected before Init, or the targets have
 * no zone to fall in.
 */
#include "gameplay/MovementSystem.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <cmath>
#include <limits>

namespace Game::Mechanics::GamePlay {

void MovementSystem::Inject(const Engine::Container& container) {
    MovementSteps::SetField(*this, container.Resolve<GamePlaceManager>());
}

void MovementSystem::Init(const Data::MovementSettings& settings) {
    if (!MovementSteps::FieldOf(*this)) {
        Engine::Log::Error("MovementSystem on '" + GetGameObject().Name() + "' has no play field to move in");
    }
    _speedSetting = settings.SpeedMultiplier();
    MovementState& state = State();
    state.turnSpeed = baseRotationSpeed * _speedSetting;
    state.moveSpeed = baseMoveSpeed * _speedSetting;
    state.turnAngleLimit = turnAngleLimit;
    state.moving = true;
    UpdateTarget();
    // A catchable started again while still on the field keeps one routine.
    StopRoutine(_autoTargetUpdateRoutine);
    _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    State().startTargets = false;
}

void MovementSystem::OnEnabled() {
    // Its routines stopped when it left: its first late step starts the new
    // targets again, unless it is started (Init) before.
    MovementState& state = State();
    state.startTargets = true;
    // The wait routine stopped too and can no longer clear this; left true, it would keep the late
    // step from ever starting another wait.
    state.waitingOutside = false;
}

void MovementSystem::StartTargets() {
    if (!_autoTargetUpdateRoutine) {
        _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    }
    State().startTargets = false;
}

void MovementSystem::FollowView(const Engine::Rect& before, const Engine::Rect& after) {
    // Negated comparisons turn away a NaN size as well as zero and negative ones, before the
    // divisions below.
    if (!(before.width > 0.0f) || !(before.height > 0.0f)) {
        return;
    }
    const float across = after.width / before.width;
    const float up = after.height / before.height;
    const auto carried = [&](Engine::Vector2 point) {
        // Keeps the point's relative place: with before at x 0, width 10 and after at x 2, width
        // 20, x 5 becomes 2 + 5 * 2 = 12, the middle of both.
        return Engine::Vector2{after.x + (point.x - before.x) * across, after.y + (point.y - before.y) * up};
    };
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    const Engine::Vector2 moved = carried(position.XY());
    transform.SetPosition({moved.x, moved.y, position.z});
    _currentTarget = carried(_currentTarget);
    MovementState& state = State();
    // A direction, not a place, so it is scaled without the offset.
    state.steering = {state.steering.x * across, state.steering.y * up, state.steering.z};
}

void MovementSystem::UpdateTarget() {
    const Engine::Rect zone = MoveZone();
    const float x = Engine::Random::Range(zone.x, zone.x + zone.width);
    const float y = Engine::Random::Range(zone.y, zone.y + zone.height);
    _currentTarget = {x, y};
    const Engine::Vector3 position = MovementSteps::PositionOf(*this);
    // Taken once from the present position and not refreshed on the way, so the object runs on
    // past the target until another is picked.
    State().steering = {x - position.x, y - position.y, 0.0f};
}

Engine::Rect MovementSystem::MoveZone() const {
    const GamePlaceManager* field = MovementSteps::FieldOf(*this);
    return field ? field->MoveZone() : Engine::Rect{};
}

bool MovementSystem::CheckIfInTheTargetZone() const {
    return MovementSteps::InZone(MoveZone(), MovementSteps::PositionOf(*this));
}

void MovementSystem::StartZoneLeaveWait() {
    State().waitingOutside = true;
    waitAfterZoneLeave = StartRoutine(WaitAfterZoneLeave());
}

Engine::Routine MovementSystem::AutoChangeTarget() {
    // For as long as it moves: a new target after each random wait.
    for (;;) {
        // A higher multiplier shortens the wait: 4 seconds drawn at a multiplier of 2 gives 2.
        float wait = Engine::Random::Range(rangeOfMoveTargetsUpdates.x, rangeOfMoveTargetsUpdates.y) / _speedSetting;
        if (!std::isfinite(wait)) {
            // No speed (not started, or a multiplier of 0): no new targets either.
            wait = std::numeric_limits<float>::infinity();
        }
        co_await Engine::WaitForSeconds{wait};
        UpdateTarget();
    }
}

Engine::Routine MovementSystem::WaitAfterZoneLeave() {
    co_await Engine::WaitForSeconds{delayAfterZoneLeave};
    // If it came back in during the wait, its present target stays.
    if (!CheckIfInTheTargetZone()) {
        UpdateTarget();
    }
    waitAfterZoneLeave.Reset();
    State().waitingOutside = false;
}

} // namespace Game::Mechanics::GamePlay
