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
constexpr double kNever = std::numeric_limits<double>::infinity();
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
    // A catchable started again while still on the field starts in no mood.
    StopRustle();
    Calm();
    freezeAt_ = dartAt_ = kNever;
    UpdateTarget();
    // ... and keeps one routine.
    StopRoutine(_autoTargetUpdateRoutine);
    _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    if (State().lively) {
        ScheduleMoods();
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
    // It must not come back frozen or hidden.
    StopRustle();
    Calm();
}

void MovementSystem::StartTargets() {
    if (!_autoTargetUpdateRoutine) {
        _autoTargetUpdateRoutine = StartRoutine(AutoChangeTarget());
    }
    if (State().lively) {
        ScheduleMoods();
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

float MovementSystem::Seconds(Engine::Vector2 range) const {
    const float seconds = Engine::Random::Range(range.x, range.y) / _speedSetting;
    // No speed (a multiplier of 0): it never comes to pass.
    return std::isfinite(seconds) ? seconds : std::numeric_limits<float>::infinity();
}

void MovementSystem::Calm() {
    mood_ = Mood::Running;
    moodEndsAt_ = rustleEndsAt_ = kNever;
    MovementState& state = State();
    state.pace = 1.0f;
    state.hidden = false;
}

void MovementSystem::ScheduleMoods() {
    const double now = Now();
    freezeAt_ = traits.Pauses() ? now + Seconds(traits.pauseEvery) : kNever;
    dartAt_ = traits.Darts() ? now + Seconds(traits.dartEvery) : kNever;
    Rearm(now);
}

void MovementSystem::Rearm(double now) {
    double next = std::min(freezeAt_, dartAt_);
    if (mood_ != Mood::Running) {
        next = std::min({next, moodEndsAt_, rustleEndsAt_});
    }
    State().untilMoodChange = static_cast<float>(next - now);
}

void MovementSystem::MoodTimeUp() {
    const double now = Now();
    const bool running = mood_ == Mood::Running;
    if (!running) {
        if (now >= moodEndsAt_) {
            EndMood(now);
        } else if (now >= rustleEndsAt_) {
            RustleOn(now); // the rustle ended: again
        }
    }
    // Freezes and darts come at their own random moments; one that comes
    // while it is in another mood, or as that one ends (it sets off first),
    // is let go.
    if (now >= freezeAt_) {
        freezeAt_ = now + Seconds(traits.pauseEvery);
        if (running) {
            KeepStill(Mood::Frozen, now, Seconds(traits.pauseLength));
        }
    }
    if (now >= dartAt_) {
        dartAt_ = now + Seconds(traits.dartEvery);
        if (running && mood_ == Mood::Running) {
            DartTo(DartWay(), now);
        }
    }
    Rearm(now);
}

void MovementSystem::EndMood(double now) {
    StopRustle();
    const Mood ending = mood_;
    Calm();
    if (ending == Mood::Hidden) {
        PeekBack();
    } else if (ending == Mood::Frozen && traits.boltAfterPause > 0.0f &&
               Engine::Random::Value() <= traits.boltAfterPause) {
        DartTo(DartWay(), now);
    }
}

void MovementSystem::KeepStill(Mood mood, double now, float seconds) {
    mood_ = mood;
    MovementState& state = State();
    if (mood == Mood::Hidden) {
        state.hidden = true; // it runs straight on, out of sight
    } else {
        state.pace = 0.0f;
    }
    moodEndsAt_ = now + seconds;
    RustleOn(now);
}

void MovementSystem::DartTo(Engine::Vector2 way, double now) {
    StopRustle();
    mood_ = Mood::Darting;
    State().hidden = false;
    moodEndsAt_ = now + BurstTo(way);
    rustleEndsAt_ = kNever;
}

void MovementSystem::LeftZone(Engine::Vector3 exit) {
    if (mood_ == Mood::Hidden || traits.hideChance <= 0.0f || Engine::Random::Value() > traits.hideChance) {
        return;
    }
    exit_ = exit;
    StopRustle();
    State().pace = 1.0f;
    const double now = Now();
    KeepStill(Mood::Hidden, now, Seconds(traits.hideLength));
    Rearm(now);
}

void MovementSystem::Flee(Engine::Vector2 paw) {
    if (mood_ == Mood::Hidden) {
        return;
    }
    Engine::Vector2 away = MovementSteps::PositionOf(*this).XY() - paw;
    if (away.Length() <= 0.0f) {
        away = GetTransform().Up(); // right under the paw: straight on, fast
    }
    const double now = Now();
    DartTo(away, now);
    Rearm(now);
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

void MovementSystem::RustleOn(double now) {
    rustleEndsAt_ = kNever;
    if (!rustleSound) {
        return;
    }
    StopRustle();
    rustle_ = GetWorld().Audio().Play(*rustleSound);
    if (rustleSound->length > 0.0f) {
        rustleEndsAt_ = now + rustleSound->length;
    }
}

double MovementSystem::Now() const {
    return GetWorld().Time().GameTime();
}

void MovementSystem::StopRustle() {
    if (rustle_ != 0) {
        GetWorld().Audio().Stop(rustle_);
        rustle_ = 0;
    }
}

} // namespace Game::Mechanics::GamePlay
