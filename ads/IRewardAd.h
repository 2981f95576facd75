#pragma once

#include "ads/AdsResultData.h"
#include "platform/engine/Event.h"

namespace Ads {

/// The (empty) arguments of a completed load.
struct AdLoadedEventArgs {};

/// A rewarded ad as its users see it: it announces every completed load,
/// tells whether it can be shown and shows itself, reporting the outcome.
/// Everything here is called, and raised, on the main thread.
class IRewardAd {
public:
    using AdLoadedEvent = Engine::Event<IRewardAd&, const AdLoadedEventArgs&>;

    /// Raised after every completed load, with this ad as sender.
    virtual AdLoadedEvent& OnAdLoaded() = 0;
    /// Shows the ad; `onResultAd` (may be empty) receives at most one result.
    virtual void ShowAd(AdsResultHandler onResultAd) = 0;
    virtual bool IsAdReady() = 0;

protected:
    ~IRewardAd() = default;
};

} // namespace Ads
