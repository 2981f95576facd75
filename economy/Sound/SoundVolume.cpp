/*
 * Sets the mixer's gain from the stored volume at creation and again at each raised change; the
 * subscription holds this component, so it must end with it.
 */
#include "economy/Sound/SoundVolume.h"

#include "economy/Sound/SoundController.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::Sound {

void SoundVolume::OnCreated() {
    SoundController::OnUpdateVolume.Subscribe<&SoundVolume::Apply>(this);
    Apply(SoundController::GetVolume());
}

void SoundVolume::OnDestroyed() {
    SoundController::OnUpdateVolume.Unsubscribe<&SoundVolume::Apply>(this);
}

void SoundVolume::Apply(float volume) {
    GetWorld().Audio().SetVolume(SoundController::GainOf(volume));
}

} // namespace Game::Mechanics::Sound
