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
    // Still enabled (so active) unless the touch test caught it.
    if (IsEnabled() && !soundRoutine) {
        soundRoutine = StartRoutine(SoundRoutine());
    }
}

void CatchableObject::CheckClickOnCollider() {
    const Engine::InputState& input = Input();
    if (input.TouchCount() == 0 || Time().TimeScale() <= kPausedTimeScale) {
        return;
    }
    const Engine::Camera* camera = GetWorld().MainCamera();
    const Engine::Collider2D* collider = objCollider.Get();
    if (!camera || !collider) {
        return;
    }
    // The count and the view are read again after a catch: it runs game code.
    const std::vector<Engine::Touch>& touches = input.Touches();
    Engine::Camera::View view = camera->CurrentView();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const Engine::Vector2 screen = touches[i].position;
        if (collider->OverlapPoint(view.ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY())) {
            ColliderClick();
            view = camera->CurrentView();
        }
    }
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
