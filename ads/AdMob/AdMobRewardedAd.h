#pragma once

#include "ads/BaseAppearingRewardAd.h"
#include "ads/PendingResultHandler.h"
#include "platform/services/AdMobClient.h"

#include <memory>
#include <optional>
#include <string>

namespace Ads::AdMob {

/// One AdMob rewarded ad at a time: loads it, tells whether it can be shown
/// (starting a fresh load whenever it cannot), shows it and reports the
/// earned reward.
///
/// States: empty (created) → loading (Init) → loaded (load completed) or
/// empty again (load failed); loaded → showing (ShowAd); showing → loading
/// (reward earned). An ad closed before its reward stays held, spent, until
/// the next readiness query replaces it. Only the earned reward is ever
/// reported; a show closed early or failed reports nothing.
class AdMobRewardedAd final : public BaseAppearingRewardAd {
public:
    // Authored: the ad unit of every load, on every platform. The default is
    // Google's public test unit for rewarded ads; builds author their own.
    std::string _adUnitId = "ca-app-pub-3940256099942544/5224354917";

    /// Starts loading a fresh ad, destroying the one held.
    void Init() override;
    /// True when the held ad can be shown now; otherwise starts a fresh load
    /// (also while another is under way) and answers false.
    bool IsAdReady() override;
    /// Shows the held ad if it can be shown. `onResultAd` replaces any
    /// pending handler without calling it and receives
    /// (Completed, "Rewarded ad show complete") once the reward is earned.
    void ShowAd(AdsResultHandler onResultAd) override;
    using BaseAppearingRewardAd::ShowAd;

    AdLoadedEvent& OnAdLoaded() override { return onAdLoaded; }

protected:
    void OnDestroyed() override;

private:
    using SdkRewardedAd = Services::AdMobClient::RewardedAd;

    // SDK callbacks, delivered on the main thread.
    void RewardedAd_OnLoaded(std::shared_ptr<SdkRewardedAd> ad, std::optional<std::string> loadError);
    void RewardedAd_OnUserEarnedReward(Services::AdMobClient::Reward reward);

    bool HoldsShowableAd() const;

    std::shared_ptr<SdkRewardedAd> _rewardedAd;
    PendingResultHandler OnResultAd;
    AdLoadedEvent onAdLoaded;
};

} // namespace Ads::AdMob
