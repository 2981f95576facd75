#pragma once

#include "ads/BaseAdsManager.h"
#include "ads/BaseAppearingAd.h"
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"
#include "platform/engine/Ref.h"
#include "platform/services/OrbitAdsClient.h"

#include <string>
#include <vector>

namespace Ads::OrbitAds {

/// The Orbit ad network as one network of the mediator: started by it,
/// initialises the SDK with the game's identifier for the running platform
/// and, two real seconds after the SDK is ready, every ad placed under it.
/// A failed initialisation leaves the network's ads unstarted for the run.
class OrbitAdsManager final : public BaseAdsManager {
public:
    // Authored: the game's identifiers with the network; no code default.
    std::string androidGameId;
    std::string iosGameId;
    // Authored: asks the network for test ads.
    bool testMode = true;
    // Authored: the network's coins-reward ad; may be empty.
    Engine::Ref<OrbitAdsRewardedVideo> getGameCoinsRewardAd;

    void Init() override;
    void InitializeAds();
    Engine::Ref<IRewardAd> GetGameCoinsRewardAd() override { return getGameCoinsRewardAd; }

    // The SDK's initialisation listener, on the main thread.
    void OnInitializationComplete();
    void OnInitializationFailed(Services::OrbitAdsClient::InitializationError error, const std::string& message);

protected:
    void OnCreated() override;

private:
    void InitAds();

    // Every appearing ad on this object and below it that was active when
    // this manager was created.
    std::vector<Engine::Ref<BaseAppearingAd>> allAds;
    std::string gameId;
};

} // namespace Ads::OrbitAds
