/*
 * Builds the ad objects as a tree and wires them by reference: each network's manager gets its
 * rewarded ad, and the mediator gets both managers, the default one and the consent manager.
 * Optional settings replace a component's own default only when they are present.
 */
#include "app/Authoring/AdsAuthoring.h"

#include "ads/AdMob/AdMobManager.h"
#include "ads/AdMob/AdMobRewardedAd.h"
#include "ads/GlobalAdsManager.h"
#include "ads/OrbitAds/OrbitAdsManager.h"
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"
#include "ads/UMPRequestManager.h"
#include "app/Authoring/AuthoringTools.h"

namespace Game::Authoring {

Ads::GlobalAdsManager& AuthorAds(Engine::World& world, const GameSettings::AdsSettings& settings) {
    Engine::GameObject& root = world.CreateObject("Ads");
    auto& mediator = root.AddComponent<Ads::GlobalAdsManager>();

    Engine::GameObject& admobObject = Child(world, root, "AdMob");
    auto& admob = admobObject.AddComponent<Ads::AdMob::AdMobManager>();
    auto& admobAd = Child(world, admobObject, "AdMob Rewarded Ad").AddComponent<Ads::AdMob::AdMobRewardedAd>();
    // Without a configured unit id the component keeps the one it was created with.
    if (settings.admobRewardedUnitId) {
        admobAd._adUnitId = *settings.admobRewardedUnitId;
    }
    admob.coinsRewardAd = admobAd;

    Engine::GameObject& orbitObject = Child(world, root, "Orbit Ads");
    auto& orbit = orbitObject.AddComponent<Ads::OrbitAds::OrbitAdsManager>();
    orbit.androidGameId = settings.orbitAndroidGameId;
    orbit.iosGameId = settings.orbitIosGameId;
    if (settings.orbitTestMode) {
        orbit.testMode = *settings.orbitTestMode;
    }
    orbit.getGameCoinsRewardAd =
        Child(world, orbitObject, "Orbit Rewarded Video").AddComponent<Ads::OrbitAds::OrbitAdsRewardedVideo>();

    mediator.allAdsManagers = {admob, orbit};
    switch (settings.defaultNetwork) {
    case GameSettings::AdsSettings::Network::AdMob:
        mediator.defaultAdsManager = admob;
        break;
    case GameSettings::AdsSettings::Network::Orbit:
        mediator.defaultAdsManager = orbit;
        break;
    // No default is assigned, so the mediator's reference stays as created, although both networks
    // are still in its list.
    case GameSettings::AdsSettings::Network::None:
        break;
    }
    // GameScene reads this reference back from the mediator to hand the consent manager to the
    // screens, so it has to be set before returning.
    mediator.uMPRequestManager = world.CreateObject("Consent").AddComponent<Ads::UMPRequestManager>();
    return mediator;
}

} // namespace Game::Authoring
