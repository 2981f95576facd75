#pragma once

#include "ads/BaseAppearingRewardAd.h"
#include "ads/PendingResultHandler.h"
#include "platform/services/AdMobClient.h"

#include <memory>
#include <optional>
#include <string>

namespace Ads::AdMob {

/// One AdMob rewarded ad at a time: loads it, tells whether it can be shown
/// (starting a fresh load whenever it cannot), shows it and reports how the
/// show ended.
///
/// It asks the SDK for nothing until its manager starts it (Init), which
/// happens only once the user's consent allows ads: before that it is never
/// ready and shows nothing.
///
/// States: unstarted (created) → loading (Init) → loaded (load completed)
/// or empty (load failed); loaded → showing (ShowAd); showing → loading
/// (reward earned, or the ad closed or failed to show: the spent ad is
/// released and the next one asked for at once).
class AdMobRewardedAd final : public BaseAppearingRewardAd {
public:
    // Authored: the ad unit of every load, on every platform. The default is
    // Google's public test unit for rewarded ads; builds author their own.
    std::string _adUnitId = "ca-app-pub-3940256099942544/5224354917";

    /// Starts the ad's work: loads a fresh ad, destroying the one held.
    void Init() override;
    /// True when the held ad can be shown now; otherwise, once started,
    /// starts a fresh load (also while another is under way) and answers
    /// false.
    bool IsAdReady() override;
    /// Shows the held ad if it can be shown. `onResultAd` replaces any
    /// pending handler without calling it and receives one result:
    /// (Completed, "Rewarded ad show complete") once the reward is earned,
    /// (Closed, "Rewarded ad closed before the reward") or
    /// (Failed, "Rewarded ad failed to show").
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
    void RewardedAd_OnShowEnded(Services::AdMobClient::ShowEnd end);

    void LoadFreshAd();
    bool HoldsShowableAd() const;

    bool started = false;
    std::shared_ptr<SdkRewardedAd> _rewardedAd;
    PendingResultHandler OnResultAd;
    AdLoadedEvent onAdLoaded;
};

} // namespace Ads::AdMob
