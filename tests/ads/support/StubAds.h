#pragma once

#include "ads/BaseAdsManager.h"
#include "ads/BaseAppearingRewardAd.h"

#include <string>
#include <vector>

namespace Testing {

/// A rewarded ad whose readiness the test sets; it keeps the handlers it was
/// shown with.
class StubRewardAd final : public Ads::BaseAppearingRewardAd {
public:
    bool ready = false;
    int inits = 0;
    std::vector<Ads::AdsResultHandler> shownWith;

    void Init() override { ++inits; }
    bool IsAdReady() override { return ready; }
    void ShowAd(Ads::AdsResultHandler onResultAd) override { shownWith.push_back(std::move(onResultAd)); }
    using BaseAppearingRewardAd::ShowAd;
    AdLoadedEvent& OnAdLoaded() override { return onAdLoaded_; }

private:
    AdLoadedEvent onAdLoaded_;
};

/// A network manager with an authored rewarded ad (or none); it writes its
/// start into a shared journal.
class StubAdsManager final : public Ads::BaseAdsManager {
public:
    Engine::Ref<StubRewardAd> rewardAd;
    std::vector<std::string>* journal = nullptr;

    void Init() override {
        if (journal) {
            journal->push_back(GetGameObject().Name() + " Init");
        }
    }
    Engine::Ref<Ads::IRewardAd> GetGameCoinsRewardAd() override { return rewardAd; }
};

} // namespace Testing
