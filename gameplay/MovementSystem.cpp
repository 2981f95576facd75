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

bool InZone(const Engine::Rect& zone, Engine::Vector3 position) {
    return zone.x <= position.x && position.x < zone.x + zone.width && zone.y <= position.y &&
           position.y < zone.y + zone.height;
}
} // namespace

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
    state.waitingOutside = false;
}

void MovementSystem::StartTargets() {
    if (!_autoTargetUpdateRoutine) {
        _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    }
    State().startTargets = false;
}

void MovementSystem::UpdateTarget() {
    const Engine::Rect zone = MoveZone();
    const float x = Engine::Random::Range(zone.x, zone.x + zone.width);
    const float y = Engine::Random::Range(zone.y, zone.y + zone.height);
    _currentTarget = {x, y};
    const Engine::Vector3 position = MovementSteps::PositionOf(*this);
    State().steering = {x - position.x, y - position.y, 0.0f};
}

Engine::Rect MovementSystem::MoveZone() const {
    const GamePlaceManager* field = MovementSteps::FieldOf(*this);
    return field ? field->MoveZone() : Engine::Rect{};
}

bool MovementSystem::CheckIfInTheTargetZone() const {
    return InZone(MoveZone(), MovementSteps::PositionOf(*this));
}

void MovementSystem::RunFrame(MovementState& state, std::uint32_t slot, const MovementFrame& frame) {
    if (state.moving) {
        // Turning leaves the place as it is: read once.
        const Engine::Vector3 position = frame.transforms.Position(slot);
        const bool inside = InZone(frame.moveZones[state.field], position);
        if (!inside && !state.waitingOutside) {
            state.waitingOutside = true;
            waitAfterZoneLeave = StartRoutine(WaitAfterZoneLeave());
        }
        Turn(state, frame.transforms, slot, !inside, frame.delta);
        const Engine::Vector2 heading = frame.transforms.Up(slot);
        frame.transforms.SetPosition(slot, position + Engine::Vector3(heading * (state.moveSpeed * frame.delta)));
    }
    if (state.startTargets) {
        StartTargets();
    }
}

void MovementSystem::Turn(const MovementState& state, Engine::TransformStore& transforms, std::uint32_t slot,
                          bool fasterTurn, float delta) {
    const Engine::Vector2 heading = transforms.Up(slot);
    // In doubles: the dead band's edge must not depend on float rounding.
    const double hx = heading.x;
    const double hy = heading.y;
    const double dx = state.steering.x;
    const double dy = state.steering.y;
    const double lengths = std::sqrt((hx * hx + hy * hy) * (dx * dx + dy * dy));
    double angle = 0.0;
    if (lengths >= kTinyLengths) {
        angle =
            std::acos(std::clamp((hx * dx + hy * dy) / lengths, -1.0, 1.0)) * static_cast<double>(kRadiansToDegrees);
    }
    if (angle < static_cast<double>(state.turnAngleLimit)) {
        return;
    }
    const float maxStep =
        fasterTurn ? delta * (state.turnSpeed * 3.0f * kDegreesToRadians) : state.turnSpeed * kDegreesToRadians * delta;
    const double angleRadians = angle * static_cast<double>(kDegreesToRadians);
    if (lengths < kTinyLengths || maxStep <= 0.0f) {
        return; // nowhere to turn to, or no time to turn in
    }
    if (static_cast<double>(maxStep) >= angleRadians) {
        transforms.SetUp(slot, state.steering.XY()); // the whole way, and not beyond
        return;
    }
    // The shorter way: counter-clockwise when the direction lies to the left.
    // Straight behind (no side is shorter) it turns counter-clockwise too.
    const double cross = hx * dy - hy * dx;
    const double step = cross < 0.0 ? -static_cast<double>(maxStep) : static_cast<double>(maxStep);
    const double cosine = std::cos(step);
    const double sine = std::sin(step);
    transforms.SetUp(slot, {static_cast<float>(hx * cosine - hy * sine), static_cast<float>(hx * sine + hy * cosine)});
}

Engine::Routine MovementSystem::AutoChangeTarget() {
    // For as long as it moves: a new target after each random wait.
    for (;;) {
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
    if (!CheckIfInTheTargetZone()) {
        UpdateTarget();
    }
    waitAfterZoneLeave.Reset();
    State().waitingOutside = false;
}

} // namespace Game::Mechanics::GamePlay
