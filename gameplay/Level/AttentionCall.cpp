/*
 * Counts frame time without a touch while a level runs and plays a sound once the count reaches
 * the limit. OnFrame does the counting and holds the voice it started, so that a touch can stop
 * it; PlayedKindsCall picks the clip for the loader's last level.
 */
#include "gameplay/Level/AttentionCall.h"

#include "platform/engine/Clock.h"
#include "platform/engine/Input.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay::Level {

void AttentionCall::OnFrame() {
    const LevelManager* level = levelLoader ? levelLoader->levelManager.Get() : nullptr;
    // The quiet is counted during a play only: a screen without one may be still.
    SetAnimated(level && level->IsLevelRunning());
    if (!level || !level->IsLevelRunning()) {
        quiet_ = 0.0f;
        return;
    }
    Engine::AudioMixer& mixer = GetWorld().Audio();
    if (Input().TouchCount() > 0) {
        quiet_ = 0.0f;
        if (calling_ != 0) {
            mixer.Stop(calling_);
            calling_ = 0;
        }
        return;
    }
    quiet_ += Time().DeltaTime();
    if (quiet_ < quietSeconds) {
        return;
    }
    // Reset before the lookup, so a kind without a clip waits another full quietSeconds instead of
    // being looked up every frame.
    quiet_ = 0.0f;
    if (const Engine::AudioClip* call = PlayedKindsCall()) {
        calling_ = mixer.Play(*call);
    }
}

const Engine::AudioClip* AttentionCall::PlayedKindsCall() const {
    const Data::GameLevelDataAsset& played = levelLoader->LastLevelData();
    if (!played) {
        return nullptr;
    }
    for (const KindCall& entry : calls) {
        if (entry.kind == played->CatchableGuid() && entry.call) {
            return entry.call.get();
        }
    }
    return nullptr;
}

} // namespace Game::Mechanics::GamePlay::Level
