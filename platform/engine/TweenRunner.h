#pragma once

#include "platform/engine/Ease.h"
#include "platform/engine/Vector3.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class Clock;
class GameObject;
struct TweenState;

/// Names a running tween so that it can be killed later; reads as not
/// running once the tween completed or was killed.
class TweenHandle {
public:
    TweenHandle() = default;
    bool operator==(const TweenHandle&) const = default;

private:
    friend class TweenRunner;
    explicit TweenHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id_ = 0;
};

/// Moves values of scene objects over time (scale punches, local moves) and
/// runs delayed calls. Advanced once per frame after the late per-frame
/// steps, with game time unless a tween is made unscaled. A tween dies with
/// its object, without calling its completion.
class TweenRunner {
public:
    /// The tween being made, for setting its options; valid until the next
    /// tween is made or the runner advances.
    class Tween {
    public:
        Tween& OnComplete(std::function<void()> onComplete);
        Tween& SetEase(Ease ease);
        Tween& SetUnscaled(bool unscaled = true);
        TweenHandle Handle() const;

    private:
        friend class TweenRunner;
        explicit Tween(TweenState& state) : state_(state) {}
        TweenState& state_;
    };

    explicit TweenRunner(const Clock& clock);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    /// Scale goes out by `punch` and back to where it started, `vibrato`
    /// times per second; `elasticity` (0..1) lets it swing back past the start.
    Tween PunchScale(GameObject& target, Vector3 punch, float duration, int vibrato = 1, float elasticity = 0.0f);
    /// Local position moves to `to`; eases out by default.
    Tween MoveLocal(GameObject& target, Vector3 to, float duration);
    /// Calls `call` once after `seconds` of real time (paused or not);
    /// SetUnscaled(false) makes it wait for game time.
    Tween DelayedCall(float seconds, std::function<void()> call);

    void Kill(TweenHandle handle);
    bool IsRunning(TweenHandle handle) const;
    int RunningCount() const;

    /// The frame's tween step.
    void Advance();

private:
    Tween Add(std::unique_ptr<TweenState> state);

    const Clock& clock_;
    std::vector<std::unique_ptr<TweenState>> tweens_;
    std::uint64_t lastId_ = 0;
};

} // namespace Engine
