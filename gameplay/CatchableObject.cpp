#include "gameplay/CatchableObject.h"

#include "economy/Vibration/VibrateController.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {

void CatchableObject::Init(const Engine::Asset<Data::MovementSettings>& movementSettings,
                           const Engine::Asset<Data::CatchableSettings>& catchableSettings) {
    if (movement && movementSettings) {
        movement->Init(*movementSettings);
    }
    _pointsForCatch = catchableSettings ? catchableSettings->pointsReward : 0;
    CatchableSteps::MeasureCollider(*this);
    StopRoutine(soundRoutine);
    soundRoutine = StartRoutine(SoundRoutine());
    CatchableSteps::RecordOf(*this).startSqueaks = false;
}

void CatchableObject::OnEnabled() {
    CatchableSteps::MeasureCollider(*this);
    // Its routines stopped when it left: its first frame starts them again,
    // unless it is started (Init) before.
    CatchableSteps::RecordOf(*this).startSqueaks = true;
}

void CatchableObject::StartSqueaks() {
    if (!soundRoutine) {
        soundRoutine = StartRoutine(SoundRoutine());
    }
    CatchableSteps::RecordOf(*this).startSqueaks = false;
}

void CatchableObject::ColliderClick() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Clicked on catchable !!");
    // Not on the audio source: going back to the pool silences that.
    GetWorld().Audio().Play(catchSound);
    if (auto* poolObject = GetGameObject().GetComponent<Pools::PoolObject>()) {
        poolObject->Push();
    }
    OnCatched.Raise(*this, *this);
    Vibration::VibrateController::Vibrate();
}

void CatchableObject::Delete() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Delete Catchable !!! ");
    StopRoutine(soundRoutine);
    if (auto* poolObject = GetGameObject().GetComponent<Pools::PoolObject>()) {
        poolObject->Push();
        // Fixed log text: keep it letter for letter.
        Engine::Log::Info("Push Catchable !! ");
    } else {
        GetWorld().Destroy(GetGameObject());
    }
}

Engine::Routine CatchableObject::SoundRoutine() {
    auto quiet = [this] { return !audioSource || !audioSource->IsPlaying(); };
    // For as long as it is on the field: a sound still playing from before
    // is let end, then a random pause, a squeak, and the next pause once the
    // squeak is over. Without a source or a clip it stays quiet, but keeps
    // the rhythm.
    for (;;) {
        if (!quiet()) {
            co_await Engine::WaitUntil{quiet};
        }
        co_await Engine::WaitForSeconds{Engine::Random::Range(soundDelayRange.x, soundDelayRange.y)};
        if (audioSource && !soundClips.empty()) {
            const int clip = Engine::Random::Range(0, static_cast<int>(soundClips.size()));
            if (GetGameObject().ActiveInHierarchy()) {
                audioSource->Stop();
                audioSource->Play(soundClips[static_cast<std::size_t>(clip)]);
            }
            co_await Engine::WaitUntil{quiet};
        }
    }
}

} // namespace Game::Mechanics::GamePlay
