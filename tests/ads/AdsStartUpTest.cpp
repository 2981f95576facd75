/*
 * Plays the whole start-up of the ads in a simulated world: consent, initialisation of the
 * networks, loading, and the two buttons the player meets. Scene 0 is registered with a builder,
 * so loading it again makes a second set of objects and repoints the fixture's members at them.
 * The fake SDKs record what is asked of them and answer only when a test completes the request,
 * which it does through FromSdk. A test therefore moves in a fixed order: consent, initialisation,
 * a wait of some two seconds, a completed load, and only then a show.
 */
#include "ads/AdMob/AdMobManager.h"
#include "ads/AdMob/AdMobRewardedAd.h"
#include "ads/GlobalAdsManager.h"
#include "ads/OrbitAds/OrbitAdsManager.h"
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"
#include "ads/UI/PrivacyChoicesButton.h"
#include "ads/UI/WatchRewardAdButton.h"
#include "ads/UMPRequestManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/ads/support/AdsFixture.h"
#include "tests/support/CoinWallet.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Ads::GlobalAdsManager;

/// The game scene's ads as the app puts them together: the mediator with
/// both networks and their rewarded ads below it, AdMob preferred, and the
/// scene's consent manager beside it; and where the player meets them, the
/// x2 button (hidden until a finish offers it) and the privacy choices link.
class AdsStartUpTest : public Testing::AdsFixture {
protected:
    AdsStartUpTest() {
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
    }

    // Runs once for each load of scene 0. After a reload orbitAd, x2, darkBg and privacyChoices
    // name the new scene's objects, while the mediator that survives still serves the networks of
    // the first scene.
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
        orbitAd = &w.CreateObject("orbit rewarded", &orbitObject.GetTransform())
                       .AddComponent<Ads::OrbitAds::OrbitAdsRewardedVideo>();
        orbitManager.getGameCoinsRewardAd = *orbitAd;

        mediator.allAdsManagers = {admobManager, orbitManager};
        mediator.defaultAdsManager = admobManager;
        auto& consentManager = w.CreateObject("consent").AddComponent<Ads::UMPRequestManager>();
        mediator.uMPRequestManager = consentManager;

        Testing::MakeCoinWallet(w);
        w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
        Testing::UiBuilder build(w);
        Engine::GameObject& canvas = build.Canvas("screen");
        x2 = &build.Button("x2", canvas, {340, 700, 400, 250});
        darkBg = &build.Element("unavailable", x2->GetGameObject(), {0, 0, 400, 250});
        darkBg->AddComponent<Engine::UI::Image>();
        darkBg->SetActive(false);
        auto& watch = x2->GetGameObject().AddComponent<Ads::UI::WatchRewardAdButton>();
        watch.watchRewardAdButton = *x2;
        watch.darkBg = *darkBg->GetComponent<Engine::UI::Image>();
        // Switched off only after the component is wired, so the button's first frame comes in
        // OfferX2, when its references are already set.
        x2->GetGameObject().SetActive(false);
        privacyChoices = &build.Button("privacy choices", canvas, {340, 100, 400, 100});
        auto& choices = privacyChoices->GetGameObject().AddComponent<Ads::UI::PrivacyChoicesButton>();
        choices.button = *privacyChoices;
        choices.consentManager = consentManager;
    }

    // Runs the callback off the main thread, as an SDK may, then steps one frame so that work
    // passed to the main thread is done before the test checks anything.
    void FromSdk(std::function<void()> callback) {
        OnOtherThread(std::move(callback));
        Step();
    }
    // Two callbacks in two frames, because there is a form to complete only after the update has
    // finished.
    void ConsentGranted() {
        FromSdk([this] { consent.CompleteUpdate(); });
        FromSdk([this] { consent.CompleteForm(); });
    }
    /// A finish offers the x2 ad: its button's first frame.
    void OfferX2() {
        x2->GetGameObject().SetActive(true);
        Step();
    }
    bool X2Available() const { return x2->interactable && !darkBg->ActiveSelf(); }

    Testing::ProvidedPreferences preferences;
    Testing::UiDriver ui{runner};
    // These defaults are set before the constructor's body runs, so the pointers that Build stores
    // there are not overwritten.
    Ads::OrbitAds::OrbitAdsRewardedVideo* orbitAd = nullptr;
    Engine::UI::Button* x2 = nullptr;
    Engine::GameObject* darkBg = nullptr;
    Engine::UI::Button* privacyChoices = nullptr;
};

TEST_F(AdsStartUpTest, AGrantStartsBothNetworksWhoseAdsLoadTwoRealSecondsLaterWhilePaused) {
    // Scaled time stands still from here on, so the loads below can only come from a wait counted
    // in real time.
    world.Time().SetTimeScale(0.0f);
    ConsentGranted();
    ASSERT_EQ(admob.initializations.size(), 1u);
    ASSERT_EQ(orbit.initializations.size(), 1u);
    FromSdk([this] {
        admob.CompleteInitialization();
        orbit.CompleteInitialization();
    });
    // 130 frames of 1/60 s make about 2.17 s, just past the two-second wait.
    StepFrames(130);
    ASSERT_EQ(admob.LoadCount(), 1);
    ASSERT_EQ(orbit.LoadCount(), 1);

    Ads::IRewardAd* chosen = GlobalAdsManager::Instance()->GetGameCoinsRewardAd().Get();
    ASSERT_NE(chosen, nullptr);
    // Asking AdMob's ad is not free of effects: the count was 1 before this call, and the request
    // it adds has index 1, the one answered below.
    EXPECT_FALSE(chosen->IsAdReady()) << "AdMob's ad has not loaded yet";
    FromSdk([this] {
        orbit.CompleteLoad(0);
        admob.SucceedLoad(1); // the readiness query above asked once more
    });
    EXPECT_TRUE(chosen->IsAdReady());
    // The x2 button is still hidden and has asked for nothing, so the one line comes from the
    // single call to the mediator above.
    EXPECT_EQ(log.Count("Default AdsManager has Rewarded Ad"), 1);
}

TEST_F(AdsStartUpTest, AfterASceneLoadTheKeptNetworksServeAndAreNotStartedAgain) {
    ConsentGranted();
    // Only AdMob is completed. It is the mediator's default, so the last check does not need Orbit
    // to get any further.
    FromSdk([this] { admob.CompleteInitialization(); });
    StepFrames(130);
    FromSdk([this] { admob.SucceedLoad(0); });
    GlobalAdsManager* mediator = GlobalAdsManager::Instance();

    world.LoadScene(0);
    Step();
    // The new scene's consent flow grants as well. A mediator still listening would start its
    // networks a second time, and the counts below would be 2.
    ConsentGranted();
    StepFrames(130);

    EXPECT_EQ(GlobalAdsManager::Instance(), mediator);
    EXPECT_EQ(admob.initializations.size(), 1u);
    EXPECT_EQ(orbit.initializations.size(), 1u);
    EXPECT_TRUE(mediator->GetGameCoinsRewardAd()->IsAdReady()) << "the ad loaded before the load is still held";
}

// Consent that does not allow ads ---------------------------------------------------

struct RefusalCase {
    const char* name;
    // An empty optional means that the stage succeeded. The form's error is used only if the
    // update leaves a form pending.
    std::optional<std::string> updateError;
    std::optional<std::string> formError;
    // True in both error cases, so there the error alone must hold the networks back; false only
    // in the case where both stages succeed.
    bool canRequestAds;
};
// GoogleTest finds this function through the argument's namespace and prints the case's name in
// its messages instead of the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ConsentRefusedTest : public AdsStartUpTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ConsentRefusedTest, NoAdIsLoadedOrShownUntilALaterGrantInTheRunStartsTheNetworks) {
    const RefusalCase& c = GetParam();
    consent.canRequestAds = c.canRequestAds;
    FromSdk([&] { consent.CompleteUpdate(c.updateError); });
    // A failed update may leave no form to complete, so the second callback is sent only when one
    // is waiting.
    if (consent.HasPendingForm()) {
        FromSdk([&] { consent.CompleteForm(c.formError); });
    }

    OfferX2();
    EXPECT_FALSE(X2Available()) << "the offer shows as unavailable";
    ui.TapOn(*x2);
    Testing::ResultRecorder orbitShow;
    // Goes straight to Orbit's ad, past the button and the mediator. The handler must still hear
    // of a failure although no show ever reaches the SDK.
    orbitAd->ShowAd(orbitShow.Handler()); // whoever asks
    // 300 frames are 5 s, well beyond the two-second wait, so a start that was merely delayed
    // would be noticed.
    StepFrames(300);
    EXPECT_TRUE(admob.initializations.empty());
    EXPECT_EQ(admob.LoadCount(), 0) << "not even the button's readiness query loads";
    EXPECT_EQ(orbit.LoadCount(), 0);
    EXPECT_EQ(orbit.ShowCount(), 0);
    EXPECT_EQ(orbitShow.results, (std::vector<Ads::AdsResultData>{{Ads::AdsResult::Failed, "ad show failed"}}));
    EXPECT_FALSE(X2Available());

    // Later in the run the player allows ads under Privacy choices.
    consent.canRequestAds = true;
    // The privacy form is a second way to a grant: once it closes and ads may be requested, the
    // networks start just as after the first flow.
    ui.TapOn(*privacyChoices);
    ASSERT_EQ(consent.privacyFormRequests, 1);
    FromSdk([this] { consent.CompleteForm(); });
    ASSERT_EQ(admob.initializations.size(), 1u);
    ASSERT_EQ(orbit.initializations.size(), 1u);
    FromSdk([this] { admob.CompleteInitialization(); });
    StepFrames(130);
    ASSERT_EQ(admob.LoadCount(), 1);
    // Kept so that the number of shows can be read after the tap.
    std::shared_ptr<Testing::FakeRewardedAd> loaded;
    FromSdk([&] { loaded = admob.SucceedLoad(0); });
    // The button has stayed on screen since the refusal and nobody switched it on again, so only
    // the completed load can have made it available.
    EXPECT_TRUE(X2Available()) << "the button waited for the ad";
    ui.TapOn(*x2);
    EXPECT_EQ(loaded->shows, 1);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, ConsentRefusedTest,
    ::testing::Values(RefusalCase{"UpdateFails", "Consent info update failed: offline", std::nullopt, true},
                      RefusalCase{"FormFails", std::nullopt, "Form unavailable", true},
                      RefusalCase{"AdsMayNotBeRequested", std::nullopt, std::nullopt, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(AdsStartUpTest, APrivacyChoiceAfterTheStartDoesNotStartTheNetworksAgain) {
    ConsentGranted();
    ui.TapOn(*privacyChoices);
    FromSdk([this] { consent.CompleteForm(); });
    EXPECT_EQ(admob.initializations.size(), 1u);
    EXPECT_EQ(orbit.initializations.size(), 1u);

    ui.TapOn(*privacyChoices);
    FromSdk([this] { consent.CompleteForm("Privacy options form unavailable"); });
    // Comparing the whole list shows two things: the form's error is logged word for word, and
    // neither the grant nor the first visit to the form logged an error.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Privacy options form unavailable"});
}

} // namespace
