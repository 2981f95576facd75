#pragma once

#include "ads/UI/WatchRewardAdButton.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"
#include "ui/CoinsFlyUIAnimation.h"

namespace Game::UI {

/// Lets coins fly whenever a reward-ad button reports a watched ad. It only
/// animates: the button credits the coins itself.
class CoinsFlyOnReward final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<Engine::GameObject> coinAnimationOrigin;
    Engine::SpriteAsset coinSprite;
    Engine::Ref<Engine::GameObject> coinAnimationTarget;
    int coinsCount = 0;
    Engine::Ref<CoinsFlyUIAnimation> coinsFlyUIAnimation;
    /// Optional.
    Engine::Ref<Ads::UI::WatchRewardAdButton> rewardAdButton;

    void RewardAdButton_OnRewardAdComplete();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace Game::UI
