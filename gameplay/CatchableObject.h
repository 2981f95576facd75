#pragma once

#include "gameplay/CatchableSteps.h"
#include "gameplay/Data/CatchableSettings.h"
#include "gameplay/Data/MovementSettings.h"
#include "gameplay/MovementSystem.h"
#include "platform/engine/Asset.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Game::Mechanics::GamePlay {

/// One catchable on the field. Every frame it tests every touch on the
/// screen against its collider (where the previous frame's movement left
/// it); a touch on it catches it: its catch sound at once, back to its
/// pool, its catch event, then the buzz. While on the field it squeaks now
/// and then.
///
/// Touches have no phase here: a finger put down on it, or resting where it
/// runs by, catches it in the first frame of overlap; one touch over two
/// catchables catches both. Nothing is caught while the game is paused.
///
/// Stepped with every other catchable by CatchableSteps, which keeps what
/// its touch test reads; its collider is measured whenever it comes onto
/// the field and when it is started, so a shape changed on the field counts
/// from then. It squeaks from the moment it is started (or, not started,
/// from its first frame on the field) until it leaves.
class CatchableObject final : public Engine::Component {
public:
    using System = CatchableSteps;

    // Authored.
    Engine::Ref<MovementSystem> movement;
    Engine::Ref<Engine::Collider2D> objCollider;
    Engine::Ref<Engine::AudioSource> audioSource;
    /// Seconds (min, max) of quiet before each sound.
    Engine::Vector2 soundDelayRange;
    /// One is picked at random for each sound; none means a quiet catchable.
    std::vector<Engine::AudioClipAsset> soundClips;
    /// Heard when it is caught, from the frame of the catch on; it plays to
    /// its end though the catchable leaves the field. None: a quiet catch.
    Engine::AudioClipAsset catchSound;

    /// Raised when the catchable is caught; sender and argument are itself.
    Engine::Event<CatchableObject&, CatchableObject&> OnCatched;

    /// Starts a freshly spawned catchable with the play's settings.
    void Init(const Engine::Asset<Data::MovementSettings>& movementSettings,
              const Engine::Asset<Data::CatchableSettings>& catchableSettings);
    /// Takes the catchable off the field without a catch: back to its pool
    /// when it has one, otherwise destroyed.
    void Delete();

    int PointsForCatch() const { return _pointsForCatch; }
    /// The running sound routine; empty whenever it is not running.
    const Engine::RoutineHandle& SoundRoutineHandle() const { return soundRoutine; }

protected:
    void OnEnabled() override;

private:
    friend class CatchableSteps;
    friend class SpawnedCatchables;
    static constexpr std::size_t kNotSpawned = SIZE_MAX;

    /// Starts squeaking, unless it does.
    void StartSqueaks();
    void ColliderClick();
    Engine::Routine SoundRoutine();

    int _pointsForCatch = 0;
    Engine::RoutineHandle soundRoutine;
    std::size_t spawnedAt_ = kNotSpawned; // its place in the population's SpawnedCatchables
};

} // namespace Game::Mechanics::GamePlay
