#include "gameplay/CatchableObject.h"

#include "economy/Vibration/VibrateController.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {
namespace {
// At or below this time scale the game counts as paused.
constexpr float kPausedTimeScale = 0.01f;
} // namespace

void CatchableObject::Init(const Engine::Asset<Data::MovementSettings>& movementSettings,
                           const Engine::Asset<Data::CatchableSettings>& catchableSettings) {
    if (movement && movementSettings) {
        movement->Init(*movementSettings);
    }
    _pointsForCatch = catchableSettings ? catchableSettings->pointsReward : 0;
    StopRoutine(soundRoutine);
    soundRoutine = StartRoutine(SoundRoutine());
}

void CatchableObject::OnFrame() {
    CheckClickOnCollider();
    if (GetGameObject().ActiveInHierarchy() && !soundRoutine) {
        soundRoutine = StartRoutine(SoundRoutine());
    }
}

void CatchableObject::CheckClickOnCollider() {
    const Engine::InputState& input = Input();
    if (input.TouchCount() == 0 || Time().TimeScale() <= kPausedTimeScale) {
        return;
    }
    const Engine::Camera* camera = GetWorld().MainCamera();
    if (!camera || !objCollider) {
        return;
    }
    // The count is read again after each touch: a catch runs game code.
    for (int i = 0; i < input.TouchCount(); ++i) {
        const Engine::Vector2 screen = input.GetTouch(i).position;
        const Engine::Vector2 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
        if (objCollider->OverlapPoint(world)) {
            ColliderClick();
        }
    }
}

void CatchableObject::ColliderClick() {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Clicked on catchable !!");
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
    if (audioSource && audioSource->IsPlaying()) {
        soundRoutine.Reset();
        co_return;
    }
    co_await Engine::WaitForSeconds{Engine::Random::Range(soundDelayRange.x, soundDelayRange.y)};
    // Without a source or a clip the catchable stays quiet, but keeps the
    // rhythm, so that the routine is not started afresh every frame.
    if (audioSource && !soundClips.empty()) {
        const int clip = Engine::Random::Range(0, static_cast<int>(soundClips.size()));
        if (GetGameObject().ActiveInHierarchy()) {
            audioSource->Stop();
            audioSource->Play(soundClips[static_cast<std::size_t>(clip)]);
        }
        co_await Engine::WaitUntil{[this] { return !audioSource || !audioSource->IsPlaying(); }};
    }
    soundRoutine.Reset();
}

} // namespace Game::Mechanics::GamePlay
