#pragma once

#include "ads/BaseAdsManager.h"
#include "ads/UMPRequestManager.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/SingleInstance.h"

#include <vector>

namespace Ads {

/// The single mediator between the ad networks, kept across scene loads:
/// the first consent grant of the run starts every network, and it chooses
/// the rewarded ad that serves a coins reward.
///
/// Waiting for consent from its creation, started once its Init has run;
/// choosing an ad works in both states. While it waits, it listens to the
/// consent manager of the scene loaded last: a later duplicate (the next
/// load of the scene) hands its own consent manager over and destroys its
/// scene object, so a grant that comes later in the run (a consent flow
/// that failed before, the privacy options answered) starts the networks
/// then.
class GlobalAdsManager final : public BaseAdsManager, public Engine::SingleInstance<GlobalAdsManager> {
public:
    // Authored: the network managers, in order of start-up and of the
    // fallback search; they live on this object or below it.
    std::vector<Engine::Ref<BaseAdsManager>> allAdsManagers;
    // Authored: the scene's consent manager; a later load's one replaces it
    // while the networks wait for consent.
    Engine::Ref<UMPRequestManager> uMPRequestManager;
    // Authored: the preferred network; may be empty.
    Engine::Ref<BaseAdsManager> defaultAdsManager;

    /// Raised at the start of every request for the coins-reward ad.
    Engine::Event<> OnAnyAdShown;

    /// Starts every network, in list order; runs at most once, at the grant.
    void Init() override;
    /// The default network's rewarded ad whenever it has one, loaded or not;
    /// otherwise the first network's in list order that has one; or none.
    Engine::Ref<IRewardAd> GetGameCoinsRewardAd() override;

protected:
    void OnCreated() override;

private:
    void WaitForConsentFrom(const Engine::Ref<UMPRequestManager>& consentManager);

    bool started = false;
};

} // namespace Ads
