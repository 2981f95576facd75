#pragma once

#include "app/Content/CatchableCatalogue.h"
#include "platform/engine/Input.h"
#include "platform/engine/Rect.h"

#include <cstdint>
#include <vector>

namespace Bench {

/// The baseline of the frame-step benchmark: what a play's frame does for
/// its catchables, written by hand over plain arrays, with the game's own
/// math per catchable. Each frame, in the game's order:
///   - every touch, turned into the catchable's local space, is tested
///     against its circle; a catch respawns it at once at a random point
///     of a spawn zone with a new target, as the pool's replacement does;
///   - the timers of its three routines (next target, time outside the
///     move zone, the sound's delay and length);
///   - the turn toward the steering direction (dead band, the shorter way,
///     never past it, triple rate outside the zone) and the move along the
///     heading.
/// Nothing is drawn, logged or heard.
class HandWrittenField {
public:
    /// `count` catchables of `kind` at speed multiplier 1 in `view`, the
    /// camera's view (the move zone), seen on a screen `screenHeight`
    /// pixels high.
    HandWrittenField(const Game::CatchableKind& kind, int count, Engine::Rect view, float screenHeight);

    void Step(float deltaSeconds, const std::vector<Engine::Touch>& touches);

    std::int64_t Caught() const { return caught_; }

private:
    enum class Sound : std::uint8_t { Idle, Waiting, Playing };
    static constexpr double kNever = 1e300;

    void Spawn(std::size_t i);
    void NewTarget(std::size_t i);
    void TestTouches(std::size_t i);
    void RunTimers(std::size_t i);
    void Turn(std::size_t i, bool faster, float deltaSeconds);
    void Move(std::size_t i, float deltaSeconds);
    bool InZone(std::size_t i) const;

    // The kind.
    float radius_;
    float moveSpeed_;
    float turnSpeed_;
    float turnAngleLimit_;
    float zoneLeaveDelay_;
    Engine::Vector2 targetUpdates_;
    Engine::Vector2 soundDelay_;
    std::vector<float> soundLengths_;
    Engine::Rect zone_;
    float unitsPerPixel_;

    // One entry per catchable.
    std::vector<float> x_, y_;
    std::vector<float> rotation_;      // degrees, counter-clockwise
    std::vector<float> sine_, cosine_; // of the rotation
    std::vector<float> steerX_, steerY_;
    std::vector<double> nextTargetAt_; // game time; kNever while not waiting
    std::vector<double> zoneLeftAt_;
    std::vector<double> soundAt_; // game time (Waiting) or real time (Playing)
    std::vector<Sound> sound_;

    std::vector<Engine::Vector2> touchesInWorld_;
    double gameTime_ = 0.0;
    double realTime_ = 0.0;
    std::int64_t caught_ = 0;
};

} // namespace Bench
