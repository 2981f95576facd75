#include "gameplay/MovementSystem.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Game::Mechanics::GamePlay {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kTwoPi = 6.2831853f;
// How far beyond the edge a hidden catchable comes back: about half a
// catchable, so that it peeks in as it sets off rather than appearing.
constexpr float kPeekDepth = 0.5f;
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
    state.lively = settings.LivelyPrey();
    state.fleeRadius = state.lively ? traits.fleeRadius : 0.0f;
    state.weaveAngle = state.lively ? traits.weaveAngle * kDegreesToRadians : 0.0f;
    state.weaveRate = state.lively ? traits.weaveRate * kTwoPi * _speedSetting : 0.0f;
    state.weavePhase = 0.0f;
    state.wasInside = false;
    // A catchable started again while still on the field keeps one of each
    // routine, and starts in no mood.
    StopRoutine(moodRoutine_);
    StopRoutine(pausesRoutine_);
    StopRoutine(dartsRoutine_);
    StopRustle();
    Settle();
    UpdateTarget();
    StopRoutine(_autoTargetUpdateRoutine);
    _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    if (State().lively) {
        StartLively();
    }
    State().startTargets = false;
}

void MovementSystem::OnEnabled() {
    // Its routines stopped when it left: its first late step starts the new
    // targets again, unless it is started (Init) before.
    MovementState& state = State();
    state.startTargets = true;
    state.waitingOutside = false;
}

void MovementSystem::OnDisabled() {
    // Its routines stop with it: it must not come back frozen or hidden.
    StopRustle();
    Settle();
}

void MovementSystem::StartTargets() {
    if (!_autoTargetUpdateRoutine) {
        _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    }
    if (State().lively) {
        StartLively();
    }
    State().startTargets = false;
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
    const Engine::Vector2 exit = carried(exit_.XY());
    exit_ = {exit.x, exit.y, exit_.z}; // a hidden one comes back by the same edge of the new view
    MovementState& state = State();
    state.steering = {state.steering.x * across, state.steering.y * up, state.steering.z};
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
    return MovementSteps::InZone(MoveZone(), MovementSteps::PositionOf(*this));
}

void MovementSystem::StartZoneLeaveWait() {
    State().waitingOutside = true;
    waitAfterZoneLeave = StartRoutine(WaitAfterZoneLeave());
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

void MovementSystem::StartLively() {
    if (traits.Pauses() && !pausesRoutine_) {
        pausesRoutine_ = StartRoutine(StopAndGo());
    }
    if (traits.Darts() && !dartsRoutine_) {
        dartsRoutine_ = StartRoutine(Darts());
    }
}

float MovementSystem::Seconds(Engine::Vector2 range) const {
    const float seconds = Engine::Random::Range(range.x, range.y) / _speedSetting;
    // No speed (a multiplier of 0): it never comes to pass.
    return std::isfinite(seconds) ? seconds : std::numeric_limits<float>::infinity();
}

void MovementSystem::BeginMood(Mood mood, Engine::Routine routine) {
    StopRoutine(moodRoutine_);
    StopRustle();
    Settle();
    // Before the routine's first step, which may already end the mood.
    mood_ = mood;
    moodRoutine_ = StartRoutine(std::move(routine));
}

void MovementSystem::Settle() {
    mood_ = Mood::Running;
    MovementState& state = State();
    state.pace = 1.0f;
    state.hidden = false;
}

Engine::Routine MovementSystem::StopAndGo() {
    for (;;) {
        co_await Engine::WaitForSeconds{Seconds(traits.pauseEvery)};
        if (mood_ == Mood::Running) {
            BeginMood(Mood::Frozen, Still());
        }
    }
}

Engine::Routine MovementSystem::Darts() {
    for (;;) {
        co_await Engine::WaitForSeconds{Seconds(traits.dartEvery)};
        if (mood_ == Mood::Running) {
            BeginMood(Mood::Darting, Dart(DartWay()));
        }
    }
}

Engine::Routine MovementSystem::Still() {
    // A frozen catchable stays where it is; a hidden one runs straight on,
    // out of sight, until it comes back.
    const bool hiding = mood_ == Mood::Hidden;
    if (hiding) {
        State().hidden = true;
    } else {
        State().pace = 0.0f;
    }
    // The rustle starts again each time it ends, until the time is up
    // (counted from the start, so that the rustles' waits add no frames).
    const Engine::Clock& clock = GetWorld().Time();
    const double end = clock.GameTime() + Seconds(hiding ? traits.hideLength : traits.pauseLength);
    for (double left = end - clock.GameTime(); left > 0.0; left = end - clock.GameTime()) {
        co_await Engine::WaitForSeconds{Rustle(static_cast<float>(left))};
    }
    StopRustle();
    if (hiding) {
        PeekBack();
    } else if (traits.boltAfterPause > 0.0f && Engine::Random::Value() <= traits.boltAfterPause) {
        mood_ = Mood::Darting;
        co_await Engine::WaitForSeconds{BurstTo(DartWay())};
    }
    Settle();
}

Engine::Routine MovementSystem::Dart(Engine::Vector2 way) {
    co_await Engine::WaitForSeconds{BurstTo(way)};
    Settle();
}

void MovementSystem::LeftZone(Engine::Vector3 exit) {
    if (mood_ == Mood::Hidden || traits.hideChance <= 0.0f || Engine::Random::Value() > traits.hideChance) {
        return;
    }
    exit_ = exit;
    BeginMood(Mood::Hidden, Still());
}

void MovementSystem::Flee(Engine::Vector2 paw) {
    if (mood_ == Mood::Hidden) {
        return;
    }
    Engine::Vector2 away = MovementSteps::PositionOf(*this).XY() - paw;
    if (away.Length() <= 0.0f) {
        away = GetTransform().Up(); // right under the paw: straight on, fast
    }
    BeginMood(Mood::Darting, Dart(away));
}

float MovementSystem::BurstTo(Engine::Vector2 way) {
    GetTransform().SetUp(way * (1.0f / way.Length()));
    MovementState& state = State();
    state.steering = {way.x, way.y, 0.0f};
    state.pace = Engine::Random::Range(traits.dartSpeed.x, traits.dartSpeed.y);
    return Seconds(traits.dartLength);
}

Engine::Vector2 MovementSystem::DartWay() const {
    const Engine::Vector2 heading = GetTransform().Up();
    const float turn = Engine::Random::Range(traits.dartTurn.x, traits.dartTurn.y) * kDegreesToRadians;
    const float signedTurn = Engine::Random::Range(0, 2) == 1 ? turn : -turn;
    const float cosine = std::cos(signedTurn);
    const float sine = std::sin(signedTurn);
    return {heading.x * cosine - heading.y * sine, heading.x * sine + heading.y * cosine};
}

void MovementSystem::PeekBack() {
    const Engine::Rect zone = MoveZone();
    const float along = Engine::Random::Range(-traits.peekDistance, traits.peekDistance);
    const float right = zone.x + zone.width;
    const float top = zone.y + zone.height;
    const float y = std::clamp(exit_.y + along, zone.y, top);
    const float x = std::clamp(exit_.x + along, zone.x, right);
    Engine::Vector2 at;
    if (exit_.x < zone.x) {
        at = {zone.x - kPeekDepth, y};
    } else if (exit_.x >= right) {
        at = {right + kPeekDepth, y};
    } else if (exit_.y < zone.y) {
        at = {x, zone.y - kPeekDepth};
    } else {
        at = {x, top + kPeekDepth};
    }
    GetTransform().SetPosition({at.x, at.y, exit_.z});
    UpdateTarget();
    const Engine::Vector3 way = State().steering;
    if (way.XY().Length() > 0.0f) {
        GetTransform().SetUp(way.XY() * (1.0f / way.XY().Length())); // facing in, toward its new target
    }
}

float MovementSystem::Rustle(float left) {
    if (!rustleSound) {
        return left;
    }
    StopRustle();
    rustle_ = GetWorld().Audio().Play(*rustleSound);
    return rustleSound->length > 0.0f ? std::min(left, rustleSound->length) : left;
}

void MovementSystem::StopRustle() {
    if (rustle_ != 0) {
        GetWorld().Audio().Stop(rustle_);
        rustle_ = 0;
    }
}

} // namespace Game::Mechanics::GamePlay
