/*
 * Loads, shows and taps the test ads of two networks in a headless world whose time the test steps
 * by hand. A load has to finish before its ad can be shown, and Orbit must be initialised before
 * either. Callbacks append short words to one journal per network, so a single comparison covers
 * which of them ran, how often and in what order. Use replaces both clients when a test needs
 * other settings, after which Orbit has to be initialised again.
 */
#include "platform/desktopads/DesktopAdMobClient.h"
#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/DesktopOrbitAdsClient.h"
#include "platform/engine/Log.h"
#include "tests/platform/desktopads/DesktopAdsFixture.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Services::AdMobClient;
using Services::OrbitAdsClient;
using Services::DesktopAds::DesktopAdMobClient;
using Services::DesktopAds::DesktopOrbitAdsClient;
using Services::DesktopAds::TestAdSettings;

/// The two networks' test ads, with the default settings unless a test
/// changes them: loads take a second, ads count down five seconds, AdMob's
/// close and Orbit's skip come after three.
class TestAdsTest : public Testing::DesktopAdsFixture {
protected:
    struct AdMobLoad {
        std::shared_ptr<AdMobClient::RewardedAd> ad;
        std::optional<std::string> error;
        bool done = false;
    };

    /// Asks for an AdMob ad and waits out the load, whatever it brings.
    void RequestAdMob() {
        // Cleared first, so that the ad or error of an earlier load can't be taken for the result
        // of this one.
        admobLoad = {};
        admob->LoadRewardedAd("unit", {},
                              [this](std::shared_ptr<AdMobClient::RewardedAd> ad, std::optional<std::string> error) {
                                  admobLoad = {std::move(ad), std::move(error), true};
                              });
        // The load takes one second; the extra 0.05 s leaves room for time advancing in whole
        // frames.
        runner.StepSeconds(1.05, kFrame);
    }
    AdMobClient::RewardedAd& LoadAdMob() {
        RequestAdMob();
        EXPECT_TRUE(admobLoad.ad);
        return *admobLoad.ad;
    }
    void ShowAdMob() {
        // The reward and the end of the show are separate callbacks writing to one journal, so
        // their order can be checked: the reward comes before the dismissal.
        LoadAdMob().Show([this](AdMobClient::Reward) { admobJournal.push_back("reward"); },
                         [this](AdMobClient::ShowEnd end) {
                             admobJournal.push_back(end == AdMobClient::ShowEnd::Dismissed ? "dismissed"
                                                                                           : "failed to show");
                         });
        Step();
    }

    OrbitAdsClient::LoadListener OrbitLoadListener() {
        return {[this](const std::string&) { orbitJournal.push_back("loaded"); },
                [this](const std::string&, OrbitAdsClient::LoadError, const std::string&) {
                    orbitJournal.push_back("load failed");
                }};
    }
    // The callbacks are, in order, failure, start, click and completion. NotReady and
    // AlreadyShowing get words of their own because a test expects them by name; other errors read
    // "show failed".
    OrbitAdsClient::ShowListener OrbitShowListener() {
        return {[this](const std::string&, OrbitAdsClient::ShowError error, const std::string&) {
                    orbitJournal.push_back(error == OrbitAdsClient::ShowError::NotReady         ? "not ready"
                                           : error == OrbitAdsClient::ShowError::AlreadyShowing ? "already showing"
                                                                                                : "show failed");
                },
                [this](const std::string&) { orbitJournal.push_back("start"); },
                [this](const std::string&) { orbitJournal.push_back("click"); },
                [this](const std::string&, OrbitAdsClient::ShowCompletionState state) {
                    orbitJournal.push_back(state == OrbitAdsClient::ShowCompletionState::Completed ? "completed"
                                           : state == OrbitAdsClient::ShowCompletionState::Skipped ? "skipped"
                                                                                                   : "unknown");
                }};
    }
    void StartOrbit() {
        // Both outcomes are ignored here, so a test that cares about the result of the
        // initialisation calls Initialize itself.
        orbit->Initialize("game", true, {[] {}, [](OrbitAdsClient::InitializationError, const std::string&) {}});
    }
    // Goes through the order the network demands: initialise, load, wait out the second, show.
    // Tests call it on a client that has already been started, so a repeated Initialize has to be
    // accepted.
    void ShowOrbit() {
        StartOrbit();
        orbit->Load("Rewarded_Android", OrbitLoadListener());
        runner.StepSeconds(1.05, kFrame);
        orbit->Show("Rewarded_Android", OrbitShowListener());
        Step();
    }
    // The settings are stored before the clients are built from them. Fields the caller doesn't
    // name return to their defaults, so one call's changes don't carry over to the next.
    void Use(TestAdSettings changed) {
        settings = changed;
        admob = std::make_unique<DesktopAdMobClient>(world, settings);
        orbit = std::make_unique<DesktopOrbitAdsClient>(world, settings);
    }

    // Declared ahead of the two clients because their initialisers read it, and members are
    // initialised in the order of declaration.
    TestAdSettings settings;
    std::unique_ptr<DesktopAdMobClient> admob = std::make_unique<DesktopAdMobClient>(world, settings);
    std::unique_ptr<DesktopOrbitAdsClient> orbit = std::make_unique<DesktopOrbitAdsClient>(world, settings);
    AdMobLoad admobLoad;
    std::vector<std::string> admobJournal;
    std::vector<std::string> orbitJournal;
};

TEST_F(TestAdsTest, AnAdMobLoadTakesASecondOfRealTimeEvenWhileThePlayIsPaused) {
    // A scale of zero stops scaled game time, so a load that counted in it would never finish.
    world.Time().SetTimeScale(0.0f);
    admob->LoadRewardedAd("unit", {}, [this](std::shared_ptr<AdMobClient::RewardedAd> ad, std::optional<std::string>) {
        admobLoad.ad = std::move(ad);
        admobLoad.done = true;
    });
    // 0.9 s is just short of the one-second load; the 0.15 s that follow bring the total to 1.05
    // s.
    runner.StepSeconds(0.9, kFrame);
    EXPECT_FALSE(admobLoad.done);
    runner.StepSeconds(0.15, kFrame);
    ASSERT_TRUE(admobLoad.done);
    EXPECT_TRUE(admobLoad.ad->CanShowAd());
}

TEST_F(TestAdsTest, AnAdMobTestAdWatchedToTheEndEarnsItsRewardWhenClosed) {
    ShowAdMob();
    EXPECT_TRUE(Shows("Test ad"));
    EXPECT_TRUE(Shows(DesktopAdMobClient::kNetworkName));
    EXPECT_TRUE(Shows("Reward in 5 s"));
    EXPECT_EQ(ShownButton("Close Button"), nullptr) << "no way out at first";
    EXPECT_FALSE(admobLoad.ad->CanShowAd()) << "an ad is shown once";
    // Takes the countdown to its end. The reward is then earned but held back: the journal stays
    // empty until the ad is closed.
    runner.StepSeconds(5.0, kFrame);
    EXPECT_TRUE(Shows("Reward earned"));
    EXPECT_TRUE(admobJournal.empty()) << "earned once it is closed";
    Tap("Close Button");
    EXPECT_EQ(admobJournal, (std::vector<std::string>{"reward", "dismissed"}));
    Step();
    EXPECT_FALSE(Shows("Test ad"));
}

TEST_F(TestAdsTest, AnAdMobTestAdClosedBeforeItsCountdownEndsEarnsNothing) {
    ShowAdMob();
    // After three of the five seconds the label has 2 s left and the close button has appeared, so
    // this is an early moment at which a player can leave.
    runner.StepSeconds(3.0, kFrame);
    EXPECT_TRUE(Shows("Reward in 2 s"));
    Tap("Close Button");
    // Runs well past the point where the countdown would have ended, to show that a closed ad
    // doesn't pay out later.
    runner.StepSeconds(5.0, kFrame);
    EXPECT_EQ(admobJournal, std::vector<std::string>{"dismissed"}) << "no reward";
    EXPECT_FALSE(Shows("Test ad"));
}

TEST_F(TestAdsTest, TheSettingsMakeLoadsOrShowsFail) {
    Use({.failLoads = true});
    StartOrbit();
    // Orbit's load is started first because RequestAdMob steps the world by 1.05 s, which waits
    // out both loads.
    orbit->Load("Rewarded_Android", OrbitLoadListener());
    RequestAdMob();
    EXPECT_FALSE(admobLoad.ad);
    EXPECT_TRUE(admobLoad.error.has_value());
    EXPECT_EQ(orbitJournal, std::vector<std::string>{"load failed"});

    // Loads work again here, as failLoads is back at its default; the ads arrive and it is the
    // showing that fails.
    Use({.failShows = true});
    orbitJournal.clear();
    ShowAdMob();
    ShowOrbit();
    EXPECT_FALSE(Shows("Test ad"));
    EXPECT_EQ(admobJournal, std::vector<std::string>{"failed to show"});
    EXPECT_EQ(orbitJournal, (std::vector<std::string>{"loaded", "show failed"}));
}

TEST_F(TestAdsTest, WithoutANetworkLoadsFailAsARealNetworksWouldAndSucceedOnceItIsBack) {
    bool online = false;
    // The lambda refers to the local flag, so changing it later reaches the existing clients
    // without building new ones. The network is therefore looked up per load, not once at
    // construction.
    Use({.hasNetwork = [&online] { return online; }});
    const auto loadBoth = [this] {
        orbitJournal.clear();
        orbit->Load("Rewarded_Android", OrbitLoadListener());
        RequestAdMob();
    };
    // Orbit is started while offline and not started again later, so the second round also shows
    // that one start is enough once the network returns.
    StartOrbit();
    loadBoth();
    EXPECT_FALSE(admobLoad.ad);
    EXPECT_EQ(admobLoad.error, std::string(Services::DesktopAds::kNoNetwork));
    EXPECT_EQ(orbitJournal, std::vector<std::string>{"load failed"});

    online = true;
    loadBoth();
    EXPECT_TRUE(admobLoad.ad);
    EXPECT_EQ(orbitJournal, std::vector<std::string>{"loaded"});
}

TEST_F(TestAdsTest, AnOrbitTestAdCanBeSkippedAfterAFewSecondsAndClosedAfterItsCountdown) {
    ShowOrbit();
    EXPECT_EQ(orbitJournal, (std::vector<std::string>{"loaded", "start"}));
    EXPECT_TRUE(Shows(DesktopOrbitAdsClient::kNetworkName));
    EXPECT_EQ(ShownButton("Skip Button"), nullptr);
    EXPECT_EQ(ShownButton("Close Button"), nullptr);
    // At three seconds an Orbit ad offers a way to skip, while closing has to wait for the end of
    // the five-second countdown.
    runner.StepSeconds(3.0, kFrame);
    EXPECT_NE(ShownButton("Skip Button"), nullptr);
    EXPECT_EQ(ShownButton("Close Button"), nullptr);
    Tap("Skip Button");
    EXPECT_EQ(orbitJournal.back(), "skipped");

    orbitJournal.clear();
    ShowOrbit();
    // With the countdown over, the skip button has given way to the close button, and leaving now
    // counts as completed instead of skipped.
    runner.StepSeconds(5.0, kFrame);
    EXPECT_EQ(ShownButton("Skip Button"), nullptr);
    Tap("Close Button");
    EXPECT_EQ(orbitJournal, (std::vector<std::string>{"loaded", "start", "completed"}));
}

TEST_F(TestAdsTest, AnOrbitShowNeedsTheSdkStartedAnAdLoadedAndNoOtherOnScreen) {
    // Nothing has been initialised yet. Both calls report their failure without a frame in
    // between, and the show fails with the general error, not with "not ready".
    orbit->Load("Rewarded_Android", OrbitLoadListener());
    orbit->Show("Rewarded_Android", OrbitShowListener());
    EXPECT_EQ(orbitJournal, (std::vector<std::string>{"load failed", "show failed"}));

    std::vector<std::string> initialisation;
    orbit->Initialize(
        "", true,
        {[&] { initialisation.push_back("ok"); },
         [&](OrbitAdsClient::InitializationError, const std::string&) { initialisation.push_back("failed"); }});
    EXPECT_EQ(initialisation, std::vector<std::string>{"failed"}) << "no game id";

    orbitJournal.clear();
    StartOrbit();
    // The client is started now but has no ad loaded, so the error becomes NotReady.
    orbit->Show("Rewarded_Android", OrbitShowListener());
    EXPECT_EQ(orbitJournal, std::vector<std::string>{"not ready"});
    orbitJournal.clear();
    ShowOrbit();
    // Loading a second ad while one is on screen is allowed; showing it is what gets refused. The
    // 1.05 s spent on the load are well within the first ad's five seconds, so that ad is still
    // up.
    orbit->Load("Rewarded_Android", OrbitLoadListener());
    runner.StepSeconds(1.05, kFrame);
    orbit->Show("Rewarded_Android", OrbitShowListener());
    EXPECT_EQ(orbitJournal, (std::vector<std::string>{"loaded", "start", "loaded", "already showing"}));
}

TEST_F(TestAdsTest, TheTestAdSaysWhetherTheUserAllowedPersonalisedAds) {
    Services::DesktopAds::DesktopConsentClient consent(world, preferences);
    // Written straight to the store, without going through the form. The change to "granted" below
    // reaches the same ad client, so the choice is read again for a later ad.
    preferences.SetString(Services::DesktopAds::DesktopConsentClient::kChoiceKey, "denied");
    admob = std::make_unique<DesktopAdMobClient>(world, settings, &consent);
    ShowAdMob();
    EXPECT_TRUE(Shows("Non-personalised ads only"));
    // The close button comes after three seconds; the first ad has to be closed before the next
    // one is shown.
    runner.StepSeconds(3.0, kFrame);
    Tap("Close Button");

    preferences.SetString(Services::DesktopAds::DesktopConsentClient::kChoiceKey, "granted");
    ShowAdMob();
    EXPECT_TRUE(Shows("Personalised ads allowed"));
}

} // namespace
