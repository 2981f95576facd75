#pragma once

#include "platform/services/AdMobClient.h"

#include <memory>

namespace Engine::Headless {

/// AdMob as if every ad were watched in no time: the SDK starts, every load
/// brings an ad and every show earns its reward and is closed, each inside
/// the call.
class InstantAdMobClient final : public Services::AdMobClient {
public:
    int loads = 0;

    void Initialize(InitializationCompletion onComplete) override { onComplete({true, "instant"}); }
    void LoadRewardedAd(const std::string&, const AdRequest&, LoadCompletion onComplete) override {
        ++loads;
        onComplete(std::make_shared<Ad>(), std::nullopt);
    }

private:
    // Needs nothing of the client: the adapter may hold it longer.
    class Ad final : public RewardedAd {
    public:
        bool CanShowAd() const override { return !spent_; }
        void Show(RewardCallback onUserEarnedReward, ShowEndedCallback onShowEnded) override {
            spent_ = true;
            if (onUserEarnedReward) {
                onUserEarnedReward({"coins", 1.0});
            }
            if (onShowEnded) {
                onShowEnded(ShowEnd::Dismissed);
            }
        }
        void Destroy() override { spent_ = true; }

    private:
        bool spent_ = false;
    };
};

} // namespace Engine::Headless
