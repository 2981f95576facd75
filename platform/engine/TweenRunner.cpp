/*
 * Each tween is a heap-held state with two callbacks: one writes eased progress to a target, the
 * other runs when the time is up. The factory methods read the target's values at the moment of
 * the call, fill a state and hand it to Add, which numbers it and returns a Tween that edits that
 * same state in place. Advance adds the clock's delta to each, applies, completes, and erases only
 * at its very end. Until then ending a tween just sets a flag, so callbacks may start or kill
 * tweens while the list is being walked.
 */
#include "platform/engine/TweenRunner.h"

#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The runner holds each state by unique_ptr, so its address stays put when the list grows; Advance
// keeps a reference to it across callbacks that may add tweens.
struct TweenState {
    std::uint64_t id = 0;
    float duration = 0.0f;
    float elapsed = 0.0f;
    bool unscaled = false;
    bool killed = false;
    Ease ease = Ease::Linear;
    std::shared_ptr<const bool> targetAlive; // empty for delayed calls
    std::function<void(float progress)> apply;
    std::function<void()> onComplete;
};

namespace {

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

/// The offset of a punch at `t` (0..1): `swings` sine half-waves, the first
/// out along `punch`, each later one the other way and damped by
/// `elasticity` once more; it always ends back at zero.
Vector3 PunchOffset(Vector3 punch, float t, int swings, float elasticity) {
    constexpr float kPi = 3.14159265f;
    // With 3 swings, elasticity 0.5 and t = 0.5, position is 1.5: halfway through swing 1, which
    // goes the other way, so the offset is -0.5 times the punch.
    const float position = t * static_cast<float>(swings);
    // At t = 1 position equals `swings`; the cap keeps it in the last swing with `within` = 1,
    // where the sine is back at zero.
    const int swing = std::min(static_cast<int>(position), swings - 1);
    const float within = position - static_cast<float>(swing);
    const float sign = swing % 2 == 0 ? 1.0f : -1.0f;
    // pow(0, 0) is 1, so elasticity 0 leaves the first swing whole and flattens every later one.
    const float damping = std::pow(elasticity, static_cast<float>(swing));
    return punch * (sign * damping * std::sin(within * kPi));
}

} // namespace

TweenRunner::Tween& TweenRunner::Tween::OnComplete(std::function<void()> onComplete) {
    state_.onComplete = std::move(onComplete);
    return *this;
}

TweenRunner::Tween& TweenRunner::Tween::SetEase(Ease ease) {
    state_.ease = ease;
    return *this;
}

TweenRunner::Tween& TweenRunner::Tween::SetUnscaled(bool unscaled) {
    state_.unscaled = unscaled;
    return *this;
}

TweenHandle TweenRunner::Tween::Handle() const {
    return TweenHandle(state_.id);
}

TweenRunner::TweenRunner(const Clock& clock) : clock_(clock) {}
TweenRunner::~TweenRunner() = default;

TweenRunner::Tween TweenRunner::Add(std::unique_ptr<TweenState> state) {
    // Ids start at 1, so a default TweenHandle (id 0) matches no tween.
    state->id = ++lastId_;
    tweens_.push_back(std::move(state));
    return Tween(*tweens_.back());
}

TweenRunner::Tween TweenRunner::PunchScale(GameObject& target, Vector3 punch, float duration, int vibrato,
                                           float elasticity) {
    auto state = std::make_unique<TweenState>();
    state->duration = duration;
    state->targetAlive = target.AliveFlag();
    const Vector3 start = target.GetTransform().LocalScale();
    // One vibration is one swing out and back; later swings need elasticity.
    const int swings = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // Above 1 the later swings would grow instead of fading; below 0 the power would flip their
    // direction.
    const float clampedElasticity = std::clamp(elasticity, 0.0f, 1.0f);
    Transform* transform = &target.GetTransform();
    // Offsets are added to the captured start, not to the current scale, so they do not pile up
    // from frame to frame.
    state->apply = [transform, start, punch, swings, clampedElasticity](float t) {
        transform->SetLocalScale(start + PunchOffset(punch, t, swings, clampedElasticity));
    };
    return Add(std::move(state));
}

TweenRunner::Tween TweenRunner::MoveLocal(GameObject& target, Vector3 to, float duration) {
    auto state = std::make_unique<TweenState>();
    state->duration = duration;
    state->ease = Ease::OutQuad;
    state->targetAlive = target.AliveFlag();
    Transform* transform = &target.GetTransform();
    const Vector3 from = transform->LocalPosition();
    state->apply = [transform, from, to](float t) { transform->SetLocalPosition(Lerp(from, to, t)); };
    return Add(std::move(state));
}

TweenRunner::Tween TweenRunner::DelayedCall(float seconds, std::function<void()> call) {
    auto state = std::make_unique<TweenState>();
    state->duration = seconds;
    // With no `apply` and no target flag this is a bare timer: no object's end stops it, only Kill
    // does.
    state->unscaled = true;
    state->onComplete = std::move(call);
    return Add(std::move(state));
}

void TweenRunner::Kill(TweenHandle handle) {
    for (auto& tween : tweens_) {
        if (tween->id == handle.id_) {
            // The entry stays until Advance erases it, but a kill made from a callback already
            // stops a tween whose turn is still to come. Its completion is not called.
            tween->killed = true;
        }
    }
}

bool TweenRunner::IsRunning(TweenHandle handle) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& tween) { return tween->id == handle.id_ && !tween->killed; });
}

int TweenRunner::RunningCount() const {
    return static_cast<int>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->killed; }));
}

void TweenRunner::Advance() {
    // Completions may start tweens (a pulse that chains itself): those join
    // next frame, so walk only the tweens present now.
    const std::size_t present = tweens_.size();
    for (std::size_t i = 0; i < present; ++i) {
        TweenState& tween = *tweens_[i];
        if (tween.killed) {
            continue;
        }
        // Tested before `apply`, which holds a bare Transform pointer that is good only while the
        // target lives.
        if (tween.targetAlive && !*tween.targetAlive) {
            tween.killed = true;
            continue;
        }
        tween.elapsed += tween.unscaled ? clock_.UnscaledDeltaTime() : clock_.DeltaTime();
        const bool done = tween.elapsed >= tween.duration;
        if (tween.apply) {
            // The last step lands on exactly 1: with duration 0.5 and elapsed 0.6 it is 1, not
            // 1.2. A zero duration finishes on its first advance without a division.
            const float t = done || tween.duration <= 0.0f ? 1.0f : tween.elapsed / tween.duration;
            tween.apply(ApplyEase(tween.ease, t));
        }
        if (done) {
            // Set before the completion runs, so IsRunning already answers false inside it.
            tween.killed = true;
            if (tween.onComplete) {
                const auto onComplete = std::move(tween.onComplete);
                onComplete();
            }
        }
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

} // namespace Engine
