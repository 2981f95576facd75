#pragma once

#include "platform/engine/Component.h"

namespace Ads {

/// An ad of some network, placed under that network's manager.
class BaseAd : public Engine::Component {
public:
    /// Starts the ad's work, normally its first load. Called by its network
    /// manager once the network is ready.
    virtual void Init() = 0;
};

} // namespace Ads
