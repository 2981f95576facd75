#pragma once

#include "ads/IAdsManager.h"
#include "ads/IRewardAd.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

#include <functional>

namespace Ads {

/// The manager of one ad network (or the mediator over all of them): it
/// starts the network and names the rewarded ad that serves a coins reward.
class BaseAdsManager : public Engine::Component, public IAdsManager {
public:
    /// Starts the network: its SDK, then its ads.
    virtual void Init() = 0;
    /// The rewarded ad that serves a coins reward, or none.
    virtual Engine::Ref<IRewardAd> GetGameCoinsRewardAd() = 0;

    void ShowHelpTheUkraineRewardAd(AdsResultHandler onResultAd) final;
    bool IsReadyHelpTheUkraineRewardAd() final;

protected:
    /// Real seconds between a network's SDK reporting ready and the start of
    /// its ads; they run on while the game is paused.
    static constexpr float InitAdsDelay = 2.0f;

    /// Calls `initAds` on the main thread once InitAdsDelay has passed,
    /// unless this manager has been destroyed meanwhile.
    void InitAdsAfterDelay(std::function<void()> initAds);
};

} // namespace Ads
