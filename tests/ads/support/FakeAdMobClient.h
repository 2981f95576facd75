#pragma once

#include "platform/services/AdMobClient.h"

#include <cassert>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// A rewarded ad that can be shown once, until destroyed or expired.
class FakeRewardedAd final : public Services::AdMobClient::RewardedAd {
public:
    bool expired = false;
    bool destroyed = false;
    int shows = 0;

    bool CanShowAd() const override { return shows == 0 && !destroyed && !expired; }
    void Show(RewardCallback onUserEarnedReward, ShowEndedCallback onShowEnded) override {
        ++shows;
        onReward_ = std::move(onUserEarnedReward);
        onShowEnded_ = std::move(onShowEnded);
    }
    void Destroy() override { destroyed = true; }

    /// The user watched the shown ad to its reward.
    void EarnReward() {
        assert(onReward_);
        onReward_(Services::AdMobClient::Reward{"coins", 10.0});
    }
    /// The shown ad left the screen: closed by the user, or it failed to show.
    void End(Services::AdMobClient::ShowEnd end = Services::AdMobClient::ShowEnd::Dismissed) {
        assert(onShowEnded_);
        onShowEnded_(end);
    }

private:
    RewardCallback onReward_;
    ShowEndedCallback onShowEnded_;
};

/// Keeps every request; the test completes them in any order, on any thread,
/// well or badly.
class FakeAdMobClient final : public Services::AdMobClient {
public:
    struct Load {
        std::string adUnitId;
        LoadCompletion onComplete;
    };

    std::vector<InitializationCompletion> initializations;
    std::vector<Load> loads;

    void Initialize(InitializationCompletion onComplete) override { initializations.push_back(std::move(onComplete)); }
    void LoadRewardedAd(const std::string& adUnitId, const AdRequest&, LoadCompletion onComplete) override {
        loads.push_back({adUnitId, std::move(onComplete)});
    }

    int LoadCount() const { return static_cast<int>(loads.size()); }

    void CompleteInitialization(bool ready = true) {
        assert(!initializations.empty());
        initializations.back()(InitializationStatus{ready, ready ? "ready" : "adapters not ready"});
    }
    /// Completes load number `index` (0 is the first ever asked for) with a fresh ad.
    std::shared_ptr<FakeRewardedAd> SucceedLoad(int index) {
        auto ad = std::make_shared<FakeRewardedAd>();
        Complete(index, ad, std::nullopt);
        return ad;
    }
    void FailLoad(int index, std::optional<std::string> error) { Complete(index, nullptr, std::move(error)); }
    void Complete(int index, std::shared_ptr<RewardedAd> ad, std::optional<std::string> error) {
        assert(index >= 0 && index < LoadCount());
        loads[static_cast<std::size_t>(index)].onComplete(std::move(ad), std::move(error));
    }
};

} // namespace Testing
