#pragma once

#include "ads/BaseAppearingAd.h"
#include "ads/IRewardAd.h"

namespace Ads {

/// A full-screen ad that rewards the user for watching it.
class BaseAppearingRewardAd : public BaseAppearingAd, public IRewardAd {
public:
    AdLoadedEvent& OnAdLoaded() override = 0;
    void ShowAd(AdsResultHandler onResultAd) override = 0;
    bool IsAdReady() override = 0;

    /// Shows with nobody waiting for the result.
    void ShowAd() override { ShowAd(AdsResultHandler{}); }
};

} // namespace Ads
