#include "ads/AdMob/AdMobManager.h"
#include "ads/AdMob/AdMobRewardedAd.h"
#include "ads/GlobalAdsManager.h"
#include "ads/OrbitAds/OrbitAdsManager.h"
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"
#include "ads/UMPRequestManager.h"
#include "tests/ads/support/AdsFixture.h"

namespace {

using Ads::GlobalAdsManager;

/// The game scene's ads as the app puts them together: the mediator with
/// both networks and their rewarded ads below it, AdMob preferred, and the
/// scene's consent manager beside it.
class AdsStartUpTest : public Testing::AdsFixture {
protected:
    AdsStartUpTest() {
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
    }

    void Build(Engine::World& w) {
        auto& root = w.CreateObject("ads");
        auto& mediator = root.AddComponent<GlobalAdsManager>();
        auto& admobObject = w.CreateObject("admob", &root.GetTransform());
        auto& admobManager = admobObject.AddComponent<Ads::AdMob::AdMobManager>();
        admobManager.coinsRewardAd =
            w.CreateObject("admob rewarded", &admobObject.GetTransform()).AddComponent<Ads::AdMob::AdMobRewardedAd>();
        auto& orbitObject = w.CreateObject("orbit", &root.GetTransform());
        auto& orbitManager = orbitObject.AddComponent<Ads::OrbitAds::OrbitAdsManager>();
        orbitManager.androidGameId = "android-game";
        orbitManager.getGameCoinsRewardAd = w.CreateObject("orbit rewarded", &orbitObject.GetTransform())
                                                .AddComponent<Ads::OrbitAds::OrbitAdsRewardedVideo>();

        mediator.allAdsManagers = {admobManager, orbitManager};
        mediator.defaultAdsManager = admobManager;
        mediator.uMPRequestManager = w.CreateObject("consent").AddComponent<Ads::UMPRequestManager>();
    }

    void FromSdk(std::function<void()> callback) {
        OnOtherThread(std::move(callback));
        Step();
    }
    void ConsentGranted() {
        FromSdk([this] { consent.CompleteUpdate(); });
        FromSdk([this] { consent.CompleteForm(); });
    }
};

TEST_F(AdsStartUpTest, AGrantStartsBothNetworksWhoseAdsLoadTwoRealSecondsLaterWhilePaused) {
    world.Time().SetTimeScale(0.0f);
    ConsentGranted();
    ASSERT_EQ(admob.initializations.size(), 1u);
    ASSERT_EQ(orbit.initializations.size(), 1u);
    FromSdk([this] {
        admob.CompleteInitialization();
        orbit.CompleteInitialization();
    });
    StepFrames(130);
    ASSERT_EQ(admob.LoadCount(), 1);
    ASSERT_EQ(orbit.LoadCount(), 1);

    Ads::IRewardAd* chosen = GlobalAdsManager::Instance()->GetGameCoinsRewardAd().Get();
    ASSERT_NE(chosen, nullptr);
    EXPECT_FALSE(chosen->IsAdReady()) << "AdMob's ad has not loaded yet";
    FromSdk([this] {
        orbit.CompleteLoad(0);
        admob.SucceedLoad(1); // the readiness query above asked once more
    });
    EXPECT_TRUE(chosen->IsAdReady());
    EXPECT_EQ(log.Count("Default AdsManager has Rewarded Ad"), 1);
}

TEST_F(AdsStartUpTest, AfterASceneLoadTheKeptNetworksServeAndAreNotStartedAgain) {
    ConsentGranted();
    FromSdk([this] { admob.CompleteInitialization(); });
    StepFrames(130);
    FromSdk([this] { admob.SucceedLoad(0); });
    GlobalAdsManager* mediator = GlobalAdsManager::Instance();

    world.LoadScene(0);
    Step();
    ConsentGranted();
    StepFrames(130);

    EXPECT_EQ(GlobalAdsManager::Instance(), mediator);
    EXPECT_EQ(admob.initializations.size(), 1u);
    EXPECT_EQ(orbit.initializations.size(), 1u);
    EXPECT_TRUE(mediator->GetGameCoinsRewardAd()->IsAdReady()) << "the ad loaded before the load is still held";
}

} // namespace
