#pragma once

#include "platform/engine/Component.h"

namespace Game::Mechanics::Sound {

/// Keeps the world's sound on or off as the player's sound setting says:
/// from the scene's start, and at every change of the setting.
class SoundSwitch final : public Engine::Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Apply(bool on);
};

} // namespace Game::Mechanics::Sound
