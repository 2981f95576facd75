/*
 * Clones coin pictures under an origin, keeps them hidden for a random delay and then flies them
 * to a target. InitAnimation makes the clones and starts one routine for each. Until its delay
 * ends a coin stands in the waiting list and belongs to this component, which destroys it when
 * disabled; after that the tween's callback ends it.
 */
#include "ui/CoinsFlyUIAnimation.h"

#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/TweenRunner.h"
#include "platform/engine/World.h"
#include "platform/ui/Layout.h"

#include <algorithm>

namespace Game::UI {

void CoinsFlyUIAnimation::InitAnimation(const Engine::Ref<Engine::GameObject>& origin,
                                        const Engine::Ref<Engine::GameObject>& target,
                                        const Engine::SpriteAsset& sprite, Engine::Vector3 setScale, int count) {
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Init Animation");
    // With the default limit of 15, a count of 20 gives 15 coins and -3 gives none.
    const int coins = count < 0 ? 0 : std::min(count, maxObjects);
    if (coins == 0) {
        return;
    }
    if (!origin || !target || !animatingImageTemplate) {
        Engine::Log::Error("CoinsFlyUIAnimation: the origin, the target or the coin template is missing");
        return;
    }
    // Drops entries whose coin has been destroyed elsewhere, so that they don't gather in the
    // list.
    std::erase_if(waiting, [](const Engine::Ref<Engine::UI::Image>& coin) { return !coin; });
    for (int i = 0; i < coins; ++i) {
        Engine::UI::Image& coin = GetWorld().Instantiate(animatingImageTemplate, &origin->GetTransform());
        Engine::GameObject& object = coin.GetGameObject();
        object.SetActive(false);
        coin.sprite = sprite;
        object.GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        object.GetTransform().SetLocalScale(setScale);
        waiting.emplace_back(coin);
        StartRoutine(CoinRoutine(coin, target));
    }
}

// Both references are taken by value: the routine outlives the call that starts it, and either
// object may be gone when it resumes.
Engine::Routine CoinsFlyUIAnimation::CoinRoutine(Engine::Ref<Engine::UI::Image> coin,
                                                 Engine::Ref<Engine::GameObject> target) {
    co_await Engine::WaitForSeconds{Engine::Random::Range(delayRange.x, delayRange.y)};
    // From here on OnDisabled no longer destroys this coin, so a coin already in flight can
    // finish.
    std::erase(waiting, coin);
    if (!coin) {
        co_return;
    }
    if (!target) {
        DisableCoin(*coin);
        co_return;
    }
    Engine::GameObject& object = coin->GetGameObject();
    object.SetActive(true);
    // The coin keeps its place on the screen under its new parent, so moving to local zero takes
    // it from there to the target.
    Engine::UI::SetParentKeepingScreenPlace(object, *target);
    // The callback holds the coin and the sound but not this component, so it doesn't depend on
    // the component still being there.
    GetWorld().Tweens().MoveLocal(object, {0.0f, 0.0f, 0.0f}, coinFlyDuration).OnComplete([coin, sound = landingSound] {
        if (coin) {
            coin->GetWorld().Audio().Play(sound);
            coin->GetWorld().Destroy(coin->GetGameObject());
        }
    });
}

void CoinsFlyUIAnimation::DisableCoin(Engine::UI::Image& toDisable) {
    GetWorld().Destroy(toDisable.GetGameObject());
}

void CoinsFlyUIAnimation::OnDisabled() {
    // Their routines stop with this object: they would never fly.
    for (const Engine::Ref<Engine::UI::Image>& coin : waiting) {
        if (coin) {
            DisableCoin(*coin);
        }
    }
    waiting.clear();
}

} // namespace Game::UI
