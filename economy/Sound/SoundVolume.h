#pragma once

#include "platform/engine/Component.h"

namespace Game::Mechanics::Sound {

/// Keeps the world's mixer at the owner's stored volume: from the scene's
/// start, and at every change of the setting.
class SoundVolume final : public Engine::Component {
protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Apply(float volume);
};

} // namespace Game::Mechanics::Sound
