#include "gameplay/MovementSystem.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Mechanics::GamePlay {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
// Below this product of squared lengths the angle is taken as 0.
constexpr double kTinyLengths = 1e-15;
} // namespace

void MovementSystem::Inject(const Engine::Container& container) {
    placeManager = container.Resolve<GamePlaceManager>();
}

void MovementSystem::Init(const Data::MovementSettings& settings) {
    if (!placeManager) {
        Engine::Log::Error("MovementSystem on '" + GetGameObject().Name() + "' has no play field to move in");
    }
    _speedSetting = settings.SpeedMultiplier();
    _realTurnSpeed = baseRotationSpeed * _speedSetting;
    _realMoveSpeed = baseMoveSpeed * _speedSetting;
    _isMoving = true;
    UpdateTarget();
    // A catchable started again while still on the field keeps one routine.
    StopRoutine(_autoTargetUpdateRoutine);
    _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
}

void MovementSystem::FollowView(const Engine::Rect& before, const Engine::Rect& after) {
    if (!(before.width > 0.0f) || !(before.height > 0.0f)) {
        return;
    }
    const float across = after.width / before.width;
    const float up = after.height / before.height;
    const auto carried = [&](Engine::Vector2 point) {
        return Engine::Vector2{after.x + (point.x - before.x) * across, after.y + (point.y - before.y) * up};
    };
    Engine::Transform& transform = GetTransform();
    const Engine::Vector3 position = transform.Position();
    const Engine::Vector2 moved = carried(position.XY());
    transform.SetPosition({moved.x, moved.y, position.z});
    _currentTarget = carried(_currentTarget);
    _currentDir = {_currentDir.x * across, _currentDir.y * up, _currentDir.z};
}

Engine::Rect MovementSystem::MoveZone() const {
    return placeManager ? placeManager->MoveZone() : Engine::Rect{};
}

void MovementSystem::UpdateTarget() {
    const Engine::Rect zone = MoveZone();
    const float x = Engine::Random::Range(zone.x, zone.x + zone.width);
    const float y = Engine::Random::Range(zone.y, zone.y + zone.height);
    _currentTarget = {x, y};
    const Engine::Vector3 position = GetTransform().Position();
    _currentDir = {x - position.x, y - position.y, 0.0f};
}

bool MovementSystem::CheckIfInTheTargetZone() const {
    const Engine::Rect zone = MoveZone();
    const Engine::Vector3 position = GetTransform().Position();
    return zone.x <= position.x && position.x < zone.x + zone.width && zone.y <= position.y &&
           position.y < zone.y + zone.height;
}

void MovementSystem::OnLateFrame() {
    if (_isMoving) {
        const bool inside = CheckIfInTheTargetZone();
        if (!inside && !waitAfterZoneLeave) {
            waitAfterZoneLeave = StartRoutine(WaitAfterZoneLeave());
        }
        Move(!inside);
    }
    if (!_autoTargetUpdateRoutine) {
        _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    }
}

void MovementSystem::Move(bool fasterTurn) {
    SetNewRotate(fasterTurn);
    Engine::Transform& transform = GetTransform();
    const Engine::Vector2 heading = transform.Up();
    const float distance = _realMoveSpeed * Time().DeltaTime();
    transform.SetPosition(transform.Position() + Engine::Vector3(heading * distance));
}

void MovementSystem::SetNewRotate(bool fasterTurn) {
    Engine::Transform& transform = GetTransform();
    const Engine::Vector2 heading = transform.Up();
    // In doubles: the dead band's edge must not depend on float rounding.
    const double hx = heading.x;
    const double hy = heading.y;
    const double dx = _currentDir.x;
    const double dy = _currentDir.y;
    const double lengths = std::sqrt((hx * hx + hy * hy) * (dx * dx + dy * dy));
    double angle = 0.0;
    if (lengths >= kTinyLengths) {
        angle =
            std::acos(std::clamp((hx * dx + hy * dy) / lengths, -1.0, 1.0)) * static_cast<double>(kRadiansToDegrees);
    }
    if (angle < static_cast<double>(turnAngleLimit)) {
        return;
    }
    const float delta = Time().DeltaTime();
    const float maxStep =
        fasterTurn ? delta * (_realTurnSpeed * 3.0f * kDegreesToRadians) : _realTurnSpeed * kDegreesToRadians * delta;
    const double angleRadians = angle * static_cast<double>(kDegreesToRadians);
    if (lengths < kTinyLengths || maxStep <= 0.0f) {
        return; // nowhere to turn to, or no time to turn in
    }
    if (static_cast<double>(maxStep) >= angleRadians) {
        transform.SetUp(_currentDir.XY()); // the whole way, and not beyond
        return;
    }
    // The shorter way: counter-clockwise when the direction lies to the left.
    // Straight behind (no side is shorter) it turns counter-clockwise too.
    const double cross = hx * dy - hy * dx;
    const double step = cross < 0.0 ? -static_cast<double>(maxStep) : static_cast<double>(maxStep);
    const double cosine = std::cos(step);
    const double sine = std::sin(step);
    transform.SetUp({static_cast<float>(hx * cosine - hy * sine), static_cast<float>(hx * sine + hy * cosine)});
}

Engine::Routine MovementSystem::AutoChangeTarget() {
    float wait = Engine::Random::Range(rangeOfMoveTargetsUpdates.x, rangeOfMoveTargetsUpdates.y) / _speedSetting;
    if (!std::isfinite(wait)) {
        // No speed (not started, or a multiplier of 0): no new targets either.
        wait = std::numeric_limits<float>::infinity();
    }
    co_await Engine::WaitForSeconds{wait};
    UpdateTarget();
    _autoTargetUpdateRoutine.Reset();
}

Engine::Routine MovementSystem::WaitAfterZoneLeave() {
    co_await Engine::WaitForSeconds{delayAfterZoneLeave};
    if (!CheckIfInTheTargetZone()) {
        UpdateTarget();
    }
    waitAfterZoneLeave.Reset();
}

} // namespace Game::Mechanics::GamePlay
