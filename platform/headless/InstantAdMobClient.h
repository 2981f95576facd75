#pragma once

#include "platform/services/AdMobClient.h"

#include <memory>

namespace Engine::Headless {

/// AdMob as if every ad were watched in no time: the SDK starts, every load
/// brings an ad and every show earns its reward, each inside the call.
class InstantAdMobClient final : public Services::AdMobClient {
public:
    int loads = 0;
    int shows = 0;

    void Initialize(InitializationCompletion onComplete) override { onComplete({true, "instant"}); }
    void LoadRewardedAd(const std::string&, const AdRequest&, LoadCompletion onComplete) override {
        ++loads;
        onComplete(std::make_shared<Ad>(*this), std::nullopt);
    }

private:
    class Ad final : public RewardedAd {
    public:
        explicit Ad(InstantAdMobClient& client) : client_(client) {}
        bool CanShowAd() const override { return !spent_; }
        void Show(RewardCallback onUserEarnedReward) override {
            spent_ = true;
            ++client_.shows;
            onUserEarnedReward({"coins", 1.0});
        }
        void Destroy() override { spent_ = true; }

    private:
        InstantAdMobClient& client_;
        bool spent_ = false;
    };
};

} // namespace Engine::Headless
