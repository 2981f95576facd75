/*
 * Starts the coin animation when the reward button reports a completed ad, listening only while
 * this component is enabled.
 */
#include "ui/CoinsFlyOnReward.h"

namespace Game::UI {

void CoinsFlyOnReward::OnEnabled() {
    if (rewardAdButton) {
        rewardAdButton->OnRewardAdComplete.Subscribe<&CoinsFlyOnReward::RewardAdButton_OnRewardAdComplete>(this);
    }
}

void CoinsFlyOnReward::OnDisabled() {
    if (rewardAdButton) {
        rewardAdButton->OnRewardAdComplete.Unsubscribe<&CoinsFlyOnReward::RewardAdButton_OnRewardAdComplete>(this);
    }
}

void CoinsFlyOnReward::RewardAdButton_OnRewardAdComplete() {
    // Without an animation the reward simply passes unseen; the coins shown here are only
    // pictures.
    if (coinsFlyUIAnimation) {
        coinsFlyUIAnimation->InitAnimation(coinAnimationOrigin, coinAnimationTarget, coinSprite, {1.3f, 1.3f, 1.3f},
                                           coinsCount);
    }
}

} // namespace Game::UI
