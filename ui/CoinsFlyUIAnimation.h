#pragma once

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/Template.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"

#include <vector>

namespace Game::UI {

/// Coin pictures that appear at one point of the screen and fly, one by one
/// after random delays, to another (the balance label), where they land
/// with a clink and vanish.
///
/// A coin still waiting for its start when this component's object is
/// switched off never flies: it is destroyed then, so that no hidden coins
/// pile up under the origin.
class CoinsFlyUIAnimation final : public Engine::Component {
public:
    // Authored.
    Engine::Template<Engine::UI::Image> animatingImageTemplate;
    float coinFlyDuration = 1.0f;
    /// x: the shortest, y: the longest wait (seconds of game time) before a
    /// coin is shown.
    Engine::Vector2 delayRange{0.0f, 0.0f};
    int maxObjects = 15;
    /// Heard as each coin lands; none: quiet.
    Engine::AudioClipAsset landingSound;

    /// Lets `count` coins (at most maxObjects; none for 0 or less) of
    /// `sprite` fly from `origin` to `target`, each at `setScale`.
    void InitAnimation(const Engine::Ref<Engine::GameObject>& origin, const Engine::Ref<Engine::GameObject>& target,
                       const Engine::SpriteAsset& sprite, Engine::Vector3 setScale, int count);

protected:
    void OnDisabled() override;

private:
    Engine::Routine CoinRoutine(Engine::Ref<Engine::UI::Image> coin, Engine::Ref<Engine::GameObject> target);
    void DisableCoin(Engine::UI::Image& toDisable);

    // Clones that wait for their start.
    std::vector<Engine::Ref<Engine::UI::Image>> waiting;
};

} // namespace Game::UI
