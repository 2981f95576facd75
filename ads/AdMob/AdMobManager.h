#pragma once

#include "ads/AdMob/AdMobRewardedAd.h"
#include "ads/BaseAdsManager.h"
#include "platform/engine/Ref.h"
#include "platform/services/AdMobClient.h"

namespace Ads::AdMob {

/// Google AdMob as one network of the mediator: started by it, initialises
/// the SDK and, two real seconds after the SDK is ready, its rewarded ad.
class AdMobManager final : public BaseAdsManager {
public:
    // Authored: the network's coins-reward ad; may be empty.
    Engine::Ref<AdMobRewardedAd> coinsRewardAd;

    void Init() override;
    Engine::Ref<IRewardAd> GetGameCoinsRewardAd() override { return coinsRewardAd; }

private:
    // On the main thread. The status is not read: the ad is loaded whatever
    // the SDK reports.
    void MobileAds_OnInitialized(Services::AdMobClient::InitializationStatus status);
    void InitAds();
};

} // namespace Ads::AdMob
