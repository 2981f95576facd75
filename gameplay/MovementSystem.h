#pragma once

#include "gameplay/AuthoredMovement.h"
#include "gameplay/Data/MovementSettings.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/MovementSteps.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

#include <cstdint>

namespace Game::Mechanics::GamePlay {

/// Makes a catchable run about the play field like a small animal: always
/// forward along its heading (its up axis) at a fixed speed, turning
/// gradually toward a steering direction, picking a new random target in
/// the move zone from time to time, and, once outside the zone, turning
/// three times harder and soon picking a target that brings it back. It
/// never stops at a target; it runs on past it until the next one.
///
/// Moves in the late per-frame step, so a touch test in the per-frame step
/// sees where the previous frame left it. Everything counts scaled time:
/// while the game is paused it stands still, routines included.
///
/// Its authored fields are those of `AuthoredMovement`; the speeds and the
/// dead band are taken when it starts (Init). Stepped with every other
/// movement by MovementSteps, which keeps its running state.
///
/// Started with lively prey it also lives by its kind's traits: at random
/// moments it freezes (rustling) and sets off again, maybe in a bolt; it
/// darts, turning sharply and running faster for a moment; running off the
/// move zone it may hide (rustling) and peek back in near where it left; a
/// paw landing near it makes it turn away and dart. One of these moods at a
/// time: a freeze or a dart whose moment comes during another is let go,
/// and a flight ends any but hiding.
class MovementSystem final : public Engine::Component, public AuthoredMovement {
public:
    using System = MovementSteps;

    /// The steering direction: from where the catchable was when its target
    /// was picked to that target; not normalised, not updated as it moves.
    Engine::Vector3 CurrentDir() const { return State().steering; }
    void SetCurrentDir(Engine::Vector3 direction) { State().steering = direction; }

    /// Starts moving with the play's speed multiplier (at every spawn); the
    /// position and heading are left as they are.
    void Init(const Data::MovementSettings& settings);
    /// The play field's view changed from `before` to `after` (a turned
    /// screen): the catchable, its target and its steering direction are
    /// stretched along, each axis on its own, so it keeps its place in the
    /// view and runs on as it did. Its heading is left as it is.
    void FollowView(const Engine::Rect& before, const Engine::Rect& after);

    Engine::Vector3 CurrentTarget() const { return {_currentTarget.x, _currentTarget.y, 0.0f}; }
    /// The running routines; each reads empty whenever its routine is not running.
    const Engine::RoutineHandle& AutoTargetUpdateRoutine() const { return _autoTargetUpdateRoutine; }
    const Engine::RoutineHandle& WaitAfterZoneLeaveRoutine() const { return waitAfterZoneLeave; }

    /// Started with lively prey.
    bool Lively() const { return State().lively; }
    /// What a lively catchable is doing now.
    enum class Mood { Running, Frozen, Darting, Hidden };
    Mood CurrentMood() const { return mood_; }

    /// Heard while it freezes or hides; none: it keeps quiet.
    Engine::AudioClipAsset rustleSound;

protected:
    void Inject(const Engine::Container& container) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class MovementSteps;

    MovementState& State() const { return MovementSteps::RecordOf(*this); }
    /// Its first late step on the field when it was not started (Init).
    void StartTargets();
    /// It left the move zone: a new target soon, unless it comes back.
    void StartZoneLeaveWait();

    Engine::Routine AutoChangeTarget();
    Engine::Routine WaitAfterZoneLeave();
    void UpdateTarget();
    bool CheckIfInTheTargetZone() const;
    Engine::Rect MoveZone() const;

    // Lively prey: its moods follow one another on the record's timer,
    // which the loop counts down and which calls MoodTimeUp when it runs out.
    /// It ran off the move zone at `exit`: it may hide.
    void LeftZone(Engine::Vector3 exit);
    /// A paw landed near it: it turns away and darts, unless it hides.
    void Flee(Engine::Vector2 paw);
    /// A moment it waits for has come (a freeze's or a dart's, the end of
    /// its mood or of its rustle): what comes next.
    void MoodTimeUp();
    /// Back to running at its own pace.
    void Calm();
    /// The moments of its first freeze and dart, from now.
    void ScheduleMoods();
    /// The record's timer set to the next moment it waits for.
    void Rearm(double now);
    /// The end of its mood: back in from hiding, or off again (maybe in a bolt).
    void EndMood(double now);
    /// Frozen or hidden for `seconds`, rustling all the while.
    void KeepStill(Mood mood, double now, float seconds);
    /// A sharp turn to `way`, then a burst of speed (a dart, a bolt, a flight).
    void DartTo(Engine::Vector2 way, double now);
    /// Turns sharply to `way` and runs faster; the dart's seconds.
    float BurstTo(Engine::Vector2 way);
    /// Sharp turn a dart starts with: its heading turned to a random side.
    Engine::Vector2 DartWay() const;
    /// Where it comes back: just outside the edge it left by, near where it left.
    void PeekBack();
    /// Seconds drawn from `range` at multiplier 1, at the play's multiplier.
    float Seconds(Engine::Vector2 range) const;
    /// Starts the rustle (again), until its length is over.
    void RustleOn(double now);
    double Now() const;
    void StopRustle();

    Engine::Vector2 _currentTarget;
    float _speedSetting = 0.0f;
    Engine::RoutineHandle _autoTargetUpdateRoutine;
    Engine::RoutineHandle waitAfterZoneLeave;
    // Lively prey, in game seconds: when its mood ends and its rustle, and
    // when it next freezes and darts (infinity: not to come).
    Mood mood_ = Mood::Running;
    double moodEndsAt_ = 0.0;
    double rustleEndsAt_ = 0.0;
    double freezeAt_ = 0.0;
    double dartAt_ = 0.0;
    Engine::Vector3 exit_; // where it left the move zone to hide
    Engine::AudioMixer::Voice rustle_ = 0;
};

} // namespace Game::Mechanics::GamePlay
