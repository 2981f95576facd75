#pragma once

#include "ads/BaseAppearingRewardAd.h"
#include "ads/PendingResultHandler.h"
#include "platform/services/OrbitAdsClient.h"

#include <string>

namespace Ads::OrbitAds {

/// The Orbit network's rewarded placement: loads it, tracks readiness in a
/// flag, shows it and maps every outcome of a show to a result.
///
/// It asks the SDK for nothing until its manager starts it (Init), which
/// happens only once the user's consent allows ads; a show before that fails
/// at once. It asks for the next ad at every show request and after every
/// completed show (skipped, completed or unknown), never after a failed one.
/// Results:
/// show failed → (Failed, "ad show failed"); completed skipped →
/// (Skiped, "ad show skiped"); completed → (Completed, "ad show completed");
/// unknown → none, the handler stays pending; a new show while a result is
/// pending → (Failed, "OnResultShowedAd != null") to the earlier handler.
class OrbitAdsRewardedVideo final : public BaseAppearingRewardAd {
public:
    // Authored: the rewarded placement per platform.
    std::string androidAdUnitId = "Rewarded_Android";
    std::string iosAdUnitId = "Rewarded_iOS";

    /// Picks the placement of the running platform and loads it.
    void Init() override;
    void LoadAd();
    /// True from a completed load until the next show request or failed load.
    bool IsAdReady() override { return isAdReady; }
    /// Answers a pending earlier show with a failure first, then asks for the
    /// next ad and shows this one, whatever IsAdReady said.
    void ShowAd(AdsResultHandler onResultAd) override;
    using BaseAppearingRewardAd::ShowAd;

    AdLoadedEvent& OnAdLoaded() override { return onAdLoaded; }

    // The SDK's load and show listener, on the main thread. The placement a
    // callback names is not compared with the one in use.
    void OnLoadCompleted(const std::string& placementId);
    void OnLoadFailed(const std::string& placementId, Services::OrbitAdsClient::LoadError error,
                      const std::string& message);
    void OnShowFailed(const std::string& placementId, Services::OrbitAdsClient::ShowError error,
                      const std::string& message);
    void OnShowStart(const std::string& placementId);
    void OnShowClick(const std::string& placementId);
    void OnShowComplete(const std::string& placementId, Services::OrbitAdsClient::ShowCompletionState state);

private:
    bool started = false;
    std::string adUnitId;
    bool isAdReady = false;
    PendingResultHandler OnResultShowedAd;
    AdLoadedEvent onAdLoaded;
};

} // namespace Ads::OrbitAds
