/*
 * Moves a field of catchables with plain loops over parallel columns, where index i is the same
 * catchable in each. A Step places the touches in the world, respawns what they hit, runs the
 * timers, then turns and moves each catchable. The order matters: a timer that fires is set to
 * kNever, and a later part of the Step starts it again, while a sound that ends waits for the next
 * Step. Positions are in world units, rotations in degrees counter-clockwise from straight up.
 */
#include "bench/HandWrittenField.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Bench {
namespace {
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kRadiansToDegrees = 57.29578f;
constexpr double kTinyLengths = 1e-15;
} // namespace

HandWrittenField::HandWrittenField(const Game::CatchableKind& kind, int count, Engine::Rect view, float screenHeight)
    : radius_(kind.collider.radius), moveSpeed_(kind.movement.baseMoveSpeed),
      turnSpeed_(kind.movement.baseRotationSpeed), turnAngleLimit_(kind.movement.turnAngleLimit),
      zoneLeaveDelay_(kind.movement.delayAfterZoneLeave), targetUpdates_(kind.movement.rangeOfMoveTargetsUpdates),
      soundDelay_(kind.soundDelayRange), zone_(view), unitsPerPixel_(view.height / screenHeight) {
    assert(kind.collider.type == Game::CatchableKind::Collider::Type::Circle);
    for (const Engine::AudioClipAsset& clip : kind.sounds) {
        soundLengths_.push_back(clip->length);
    }
    const auto n = static_cast<std::size_t>(count);
    for (auto* column : {&x_, &y_, &rotation_, &sine_, &steerX_, &steerY_}) {
        column->assign(n, 0.0f);
    }
    // Goes with the zero rotation and sine above: every catchable starts out facing straight up.
    // The three columns must always describe the same angle.
    cosine_.assign(n, 1.0f);
    nextTargetAt_.assign(n, kNever);
    zoneLeftAt_.assign(n, kNever);
    soundAt_.assign(n, 0.0);
    sound_.assign(n, Sound::Idle);
    for (std::size_t i = 0; i < n; ++i) {
        Spawn(i);
    }
}

void HandWrittenField::Step(float deltaSeconds, const std::vector<Engine::Touch>& touches) {
    gameTime_ += deltaSeconds;
    // Sound ends are timed on this clock and everything else on gameTime_; here both advance by
    // the same step.
    realTime_ += deltaSeconds;
    // The camera sits at the view's centre.
    touchesInWorld_.clear();
    for (const Engine::Touch& touch : touches) {
        const float halfWidth = 0.5f * zone_.width / unitsPerPixel_;
        const float halfHeight = 0.5f * zone_.height / unitsPerPixel_;
        // Pixels are measured from the screen's centre and scaled: with a view 10 high on a 1000
        // pixel screen, a touch 200 pixels above the centre lands 2 units above the view's centre.
        touchesInWorld_.push_back({zone_.x + 0.5f * zone_.width + (touch.position.x - halfWidth) * unitsPerPixel_,
                                   zone_.y + 0.5f * zone_.height + (touch.position.y - halfHeight) * unitsPerPixel_});
    }
    const std::size_t n = x_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TestTouches(i);
        if (sound_[i] == Sound::Idle) {
            sound_[i] = Sound::Waiting;
            soundAt_[i] = gameTime_ + Engine::Random::Range(soundDelay_.x, soundDelay_.y);
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        RunTimers(i);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const bool inside = InZone(i);
        // Started once per exit: coming back inside does not stop it, and RunTimers decides when
        // it is due.
        if (!inside && zoneLeftAt_[i] == kNever) {
            zoneLeftAt_[i] = gameTime_ + zoneLeaveDelay_;
        }
        Turn(i, !inside, deltaSeconds);
        Move(i, deltaSeconds);
        if (nextTargetAt_[i] == kNever) {
            nextTargetAt_[i] = gameTime_ + Engine::Random::Range(targetUpdates_.x, targetUpdates_.y);
        }
    }
}

// A catchable is caught at most once a frame: Spawn moves it, so the remaining touches are not
// tried against its new place. One touch can still catch several catchables.
void HandWrittenField::TestTouches(std::size_t i) {
    for (const Engine::Vector2 touch : touchesInWorld_) {
        // Into the catchable's frame: the inverse of its rotation.
        const float dx = touch.x - x_[i];
        const float dy = touch.y - y_[i];
        const float localX = cosine_[i] * dx + sine_[i] * dy;
        const float localY = cosine_[i] * dy - sine_[i] * dx;
        if (localX * localX + localY * localY <= radius_ * radius_) {
            ++caught_;
            Spawn(i);
            return;
        }
    }
}

// Puts the catchable within half a unit of the left or right edge, at any height of the zone, and
// restarts its timers. Its rotation is kept, so it has to turn towards the new target from its old
// heading.
void HandWrittenField::Spawn(std::size_t i) {
    const bool right = Engine::Random::Range(0, 2) == 1;
    const float zoneX = right ? zone_.XMax() : zone_.x;
    x_[i] = zoneX + Engine::Random::Range(-0.5f, 0.5f);
    y_[i] = zone_.y + 0.5f * zone_.height + zone_.height * Engine::Random::Range(-0.5f, 0.5f);
    NewTarget(i);
    nextTargetAt_[i] = gameTime_ + Engine::Random::Range(targetUpdates_.x, targetUpdates_.y);
    zoneLeftAt_[i] = kNever;
    sound_[i] = Sound::Waiting;
    soundAt_[i] = gameTime_ + Engine::Random::Range(soundDelay_.x, soundDelay_.y);
}

// Stores the way to the target, not the target itself: from (1, 2) to (4, 6) it keeps (3, 4). The
// direction then stays the same while the catchable moves, until the next call.
void HandWrittenField::NewTarget(std::size_t i) {
    const float targetX = Engine::Random::Range(zone_.x, zone_.XMax());
    const float targetY = Engine::Random::Range(zone_.y, zone_.YMax());
    steerX_[i] = targetX - x_[i];
    steerY_[i] = targetY - y_[i];
}

void HandWrittenField::RunTimers(std::size_t i) {
    if (gameTime_ >= nextTargetAt_[i]) {
        NewTarget(i);
        nextTargetAt_[i] = kNever;
    }
    if (gameTime_ >= zoneLeftAt_[i]) {
        // One that has found its own way back keeps its target.
        if (!InZone(i)) {
            NewTarget(i);
        }
        zoneLeftAt_[i] = kNever;
    }
    if (sound_[i] == Sound::Waiting && gameTime_ >= soundAt_[i]) {
        const int clip = Engine::Random::Range(0, static_cast<int>(soundLengths_.size()));
        sound_[i] = Sound::Playing;
        soundAt_[i] = realTime_ + soundLengths_[static_cast<std::size_t>(clip)];
    } else if (sound_[i] == Sound::Playing && realTime_ >= soundAt_[i]) {
        sound_[i] = Sound::Idle;
    }
}

bool HandWrittenField::InZone(std::size_t i) const {
    return zone_.x <= x_[i] && x_[i] < zone_.XMax() && zone_.y <= y_[i] && y_[i] < zone_.YMax();
}

void HandWrittenField::Turn(std::size_t i, bool faster, float deltaSeconds) {
    const double hx = -sine_[i];
    const double hy = cosine_[i];
    const double dx = steerX_[i];
    const double dy = steerY_[i];
    const double lengths = std::sqrt((hx * hx + hy * hy) * (dx * dx + dy * dy));
    // With no direction to steer in, the division below would have no meaning.
    if (lengths < kTinyLengths) {
        return;
    }
    const double angle =
        std::acos(std::clamp((hx * dx + hy * dy) / lengths, -1.0, 1.0)) * static_cast<double>(kRadiansToDegrees);
    if (angle < static_cast<double>(turnAngleLimit_)) {
        return;
    }
    // At 90 degrees a second and a sixtieth of a second this is 1.5 degrees, or 4.5 outside the
    // zone, held in radians.
    const float maxStep = (faster ? 3.0f : 1.0f) * turnSpeed_ * kDegreesToRadians * deltaSeconds;
    if (maxStep <= 0.0f) {
        return;
    }
    double toX = dx;
    double toY = dy;
    // A larger angle is turned by one step only; a smaller one is closed at once by taking the
    // steering direction itself, so the turn never overshoots.
    if (static_cast<double>(maxStep) < angle * static_cast<double>(kDegreesToRadians)) {
        // The sign of the cross product gives the shorter way round: facing up with the target to
        // the right it is negative, so the turn is clockwise.
        const double step = hx * dy - hy * dx < 0.0 ? -static_cast<double>(maxStep) : static_cast<double>(maxStep);
        const double cosine = std::cos(step);
        const double sine = std::sin(step);
        toX = hx * cosine - hy * sine;
        toY = hx * sine + hy * cosine;
    }
    // The inverse of the heading (-sine, cosine): pointing left, (-1, 0), gives 90 degrees. The
    // length of the vector does not matter, so the steering direction needs no scaling.
    rotation_[i] = std::atan2(-static_cast<float>(toX), static_cast<float>(toY)) * kRadiansToDegrees;
    const float radians = rotation_[i] * kDegreesToRadians;
    sine_[i] = std::sin(radians);
    cosine_[i] = std::cos(radians);
}

void HandWrittenField::Move(std::size_t i, float deltaSeconds) {
    const float distance = moveSpeed_ * deltaSeconds;
    x_[i] += -sine_[i] * distance;
    y_[i] += cosine_[i] * distance;
}

} // namespace Bench
