#pragma once

#include "ads/AdsResultData.h"

namespace Ads {

/// What a caller that holds only a network manager can ask of it.
class IAdsManager {
public:
    /// Shows the manager's coins-reward ad; without one, answers
    /// (Failed, "ad == null") at once.
    virtual void ShowHelpTheUkraineRewardAd(AdsResultHandler onResultAd) = 0;
    /// The manager has a coins-reward ad and it is ready.
    virtual bool IsReadyHelpTheUkraineRewardAd() = 0;

protected:
    ~IAdsManager() = default;
};

} // namespace Ads
