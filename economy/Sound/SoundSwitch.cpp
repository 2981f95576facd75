/*
 * Listens to the setting's event while the component lives and passes each value to the world's
 * audio.
 */
#include "economy/Sound/SoundSwitch.h"

#include "economy/Sound/SoundController.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::Sound {

void SoundSwitch::OnCreated() {
    SoundController::OnUpdateSoundState.Subscribe<&SoundSwitch::Apply>(this);
    // The event reports only later saves, so the present setting is applied here.
    Apply(SoundController::GetStateSound());
}

void SoundSwitch::OnDestroyed() {
    // The event is static and outlives this component.
    SoundController::OnUpdateSoundState.Unsubscribe<&SoundSwitch::Apply>(this);
}

void SoundSwitch::Apply(bool on) {
    GetWorld().Audio().SetSoundOn(on);
}

} // namespace Game::Mechanics::Sound
