#pragma once

#include "ads/BaseAd.h"

namespace Ads {

/// An ad that appears full-screen.
class BaseAppearingAd : public BaseAd {
public:
    virtual void ShowAd() = 0;
    virtual bool IsAdReady() = 0;
};

} // namespace Ads
