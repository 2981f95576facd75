/*
 * Tests the Orbit network's manager and its rewarded video against a fake SDK client that numbers
 * loads and shows in the order they are requested. The manager initialises the SDK, waits two real
 * seconds and then starts the ads it found below it; the video then loads, shows and reports by
 * itself. Most tests skip the manager and start the video directly. Since a show asks for the next
 * load first, the indexes passed to the fake follow from how many shows have gone before.
 */
#include "ads/OrbitAds/OrbitAdsManager.h"
#include "ads/OrbitAds/OrbitAdsRewardedVideo.h"
#include "tests/ads/support/AdsFixture.h"
#include "tests/ads/support/StubAds.h"

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ads::AdsResult;
using Ads::AdsResultData;
using Ads::OrbitAds::OrbitAdsManager;
using Ads::OrbitAds::OrbitAdsRewardedVideo;
using Services::RuntimePlatform;
using State = Services::OrbitAdsClient::ShowCompletionState;

// Goes to a handler that has had no answer yet when another show is requested.
const AdsResultData kSuperseded{AdsResult::Failed, "OnResultShowedAd != null"};

/// The network's object with the rewarded video and two more ads below it,
/// one of them switched off when the manager is created.
class OrbitAdsTest : public Testing::AdsFixture {
protected:
    OrbitAdsTest() {
        // Must come before the manager is added, because the manager takes in the ads that are
        // active when it is created. Switched off any later, this ad would be started too.
        offAd.GetGameObject().SetActive(false);
        manager = &network.AddComponent<OrbitAdsManager>();
        manager->androidGameId = "android-game";
        manager->iosGameId = "ios-game";
        manager->getGameCoinsRewardAd = video;
        // Checks the sender and the thread in whichever test a load completes, so a callback that
        // stays on the SDK's thread fails there as well.
        video.OnAdLoaded().Subscribe([this](Ads::IRewardAd& sender, const Ads::AdLoadedEventArgs&) {
            EXPECT_EQ(&sender, &video);
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            ++loadedEvents;
        });
    }

    // Delivers the callback on another thread and steps one frame, in which the main thread takes
    // it up. Without the step the checks would run too early.
    void FromSdk(std::function<void()> callback) {
        OnOtherThread(std::move(callback));
        Step();
    }
    /// The video started and its first load completed.
    void StartedAndLoaded() {
        // Leaves out the manager and its wait. Init asks for load 0, so the load requested by the
        // first show has index 1.
        video.Init();
        FromSdk([this] { orbit.CompleteLoad(0); });
    }
    Ads::AdsResultHandler Recording(std::vector<AdsResultData>& into) {
        return [&into](AdsResultData result) { into.push_back(std::move(result)); };
    }

    // Members are initialised in the order they are declared: the network's object has to come
    // before the ads that take it as their parent.
    Engine::GameObject& network = Make("orbit");
    OrbitAdsRewardedVideo& video = Make("rewarded", &network).AddComponent<OrbitAdsRewardedVideo>();
    Testing::StubRewardAd& otherAd = Make("other", &network).AddComponent<Testing::StubRewardAd>();
    Testing::StubRewardAd& offAd = Make("switched off", &network).AddComponent<Testing::StubRewardAd>();
    OrbitAdsManager* manager = nullptr;
    int loadedEvents = 0;
    Testing::ResultRecorder recorder;
};

// Start of the network, per platform -------------------------------------------------

struct PlatformCase {
    const char* name;
    RuntimePlatform platform;
    // Only the iPhone gets the iOS game and placement. The other platforms in the table, desktop
    // and web included, use the Android ones.
    std::string gameId;
    std::string placement;
};
void PrintTo(const PlatformCase& c, std::ostream* os) {
    *os << c.name;
}

class OrbitStartTest : public OrbitAdsTest, public ::testing::WithParamInterface<PlatformCase> {};

TEST_P(OrbitStartTest, InitialisesWithThePlatformsGameAndTwoRealSecondsLaterStartsTheActiveAds) {
    const PlatformCase& c = GetParam();
    // Set before Init, which picks the game id by platform.
    device.platform = c.platform;
    manager->Init();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"OrbitManager Init"});
    ASSERT_EQ(orbit.initializations.size(), 1u);
    EXPECT_EQ(orbit.initializations[0].gameId, c.gameId);
    EXPECT_TRUE(orbit.initializations[0].testMode) << "the code default";

    // Stops scaled time, so that only a wait in real time can end.
    world.Time().SetTimeScale(0.0f);
    FromSdk([this] { orbit.CompleteInitialization(); }); // a frame of 1/60 s
    EXPECT_EQ(log.Texts().back(), "OrbitManager Init complete");
    // With the frame already stepped this makes 119 frames, about 1.98 s, just short of the wait.
    // The two frames further down bring it to 121, about 2.02 s.
    StepFrames(118);
    EXPECT_EQ(orbit.LoadCount(), 0);
    EXPECT_EQ(otherAd.inits, 0);

    StepFrames(2);
    EXPECT_EQ(log.Texts().back(), "InitAds Orbit");
    ASSERT_EQ(orbit.LoadCount(), 1);
    EXPECT_EQ(orbit.loads[0].placementId, c.placement);
    EXPECT_EQ(otherAd.inits, 1);
    EXPECT_EQ(offAd.inits, 0) << "not active when the manager was created";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Platforms, OrbitStartTest,
    ::testing::Values(PlatformCase{"Android", RuntimePlatform::Android, "android-game", "Rewarded_Android"},
                      PlatformCase{"IPhonePlayer", RuntimePlatform::IPhonePlayer, "ios-game", "Rewarded_iOS"},
                      PlatformCase{"LinuxPlayer", RuntimePlatform::LinuxPlayer, "android-game", "Rewarded_Android"},
                      PlatformCase{"OSXPlayer", RuntimePlatform::OSXPlayer, "android-game", "Rewarded_Android"},
                      PlatformCase{"WebGLPlayer", RuntimePlatform::WebGLPlayer, "android-game", "Rewarded_Android"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(OrbitAdsTest, AFailedInitialisationLeavesTheAdsUnstartedWithoutALog) {
    manager->Init();
    FromSdk([this] { orbit.FailInitialization(); });
    // Five frames of one second each, so the two-second wait would be long over if the failure had
    // begun it.
    StepFrames(5, 1.0f);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"OrbitManager Init"});
    EXPECT_EQ(orbit.LoadCount(), 0);
    EXPECT_FALSE(video.IsAdReady());
}

// Readiness ------------------------------------------------------------------------------

TEST_F(OrbitAdsTest, ReadyFromACompletedLoadUntilTheNextShowRequestOrFailedLoad) {
    EXPECT_FALSE(video.IsAdReady());
    StartedAndLoaded();
    EXPECT_TRUE(video.IsAdReady());
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(orbit.LoadCount(), 1) << "asking has no side effect";

    video.ShowAd(recorder.Handler());
    EXPECT_FALSE(video.IsAdReady()) << "although a load was requested at once";
    FromSdk([this] { orbit.CompleteLoad(1); }); // while the ad is on screen
    EXPECT_TRUE(video.IsAdReady());
    EXPECT_EQ(loadedEvents, 2);

    // Reports a failure for the load that had just completed. This takes the readiness away
    // without a new request, so the count stays at 2: one load from Init and one from the show.
    FromSdk([this] { orbit.FailLoad(1); });
    EXPECT_FALSE(video.IsAdReady());
    StepFrames(5, 1.0f);
    EXPECT_EQ(orbit.LoadCount(), 2) << "no retry after a failed load";
}

// Show outcomes ----------------------------------------------------------------------------

struct ShowCase {
    const char* name;
    std::function<void(Testing::FakeOrbitAdsClient&)> callback; // about show 0
    // Empty when the outcome sends nothing to the handler.
    std::vector<AdsResultData> results;
    // Whether the outcome asks for one more load, on top of the one made when the show was
    // requested.
    bool reloads;
    // True when the handler is left without an answer. An unknown completion state both reloads
    // and leaves it pending.
    bool stillPending;
};
void PrintTo(const ShowCase& c, std::ostream* os) {
    *os << c.name;
}

class OrbitShowTest : public OrbitAdsTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(OrbitShowTest, MapsTheOutcomeOfAShow) {
    const ShowCase& c = GetParam();
    StartedAndLoaded();
    std::vector<AdsResultData> results;
    std::vector<int> loadsWhenSent;
    // The handler refers to these local vectors and may be called as late as the second show
    // below, so they have to live until the end of the test.
    video.ShowAd([&](AdsResultData result) {
        results.push_back(std::move(result));
        loadsWhenSent.push_back(orbit.LoadCount());
    });
    EXPECT_EQ(orbit.LoadCount(), 2) << "the next ad is asked for before this one is shown";
    ASSERT_EQ(orbit.ShowCount(), 1);
    EXPECT_EQ(orbit.shows[0].placementId, "Rewarded_Android");

    FromSdk([&] { c.callback(orbit); });
    EXPECT_EQ(results, c.results);
    // Init and the show have made two loads by now; a completed show makes a third, while a
    // failed, started or clicked one does not.
    EXPECT_EQ(orbit.LoadCount(), c.reloads ? 3 : 2);
    if (!results.empty()) {
        EXPECT_EQ(loadsWhenSent.front(), 2) << "the result is sent before the new load is asked for";
    }

    // Emptied so that only what the later show sends to the old handler remains.
    results.clear();
    video.ShowAd(); // a later show
    EXPECT_EQ(results, c.stillPending ? std::vector<AdsResultData>{kSuperseded} : std::vector<AdsResultData>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OrbitShowTest,
    ::testing::Values(
        ShowCase{"ShowFailed", [](auto& sdk) { sdk.FailShow(0); }, {{AdsResult::Failed, "ad show failed"}}, false,
                 false},
        ShowCase{"ShowStarted", [](auto& sdk) { sdk.StartShow(0); }, {}, false, true},
        ShowCase{"ShowClicked", [](auto& sdk) { sdk.ClickShow(0); }, {}, false, true},
        ShowCase{"CompletedSkipped", [](auto& sdk) { sdk.CompleteShow(0, State::Skipped); },
                 {{AdsResult::Skiped, "ad show skiped"}}, true, false},
        ShowCase{"CompletedWatched", [](auto& sdk) { sdk.CompleteShow(0, State::Completed); },
                 {{AdsResult::Completed, "ad show completed"}}, true, false},
        ShowCase{"CompletedUnknown", [](auto& sdk) { sdk.CompleteShow(0, State::Unknown); }, {}, true, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(OrbitAdsTest, ASecondShowFailsTheFirstHandlerAtOnceBeforeItStartsAndThenProceeds) {
    StartedAndLoaded();
    std::vector<AdsResultData> first;
    // Starts at -1 so that a handler that was never called cannot be mistaken for one called
    // before any show.
    int showsWhenSuperseded = -1;
    video.ShowAd([&](AdsResultData result) {
        first.push_back(std::move(result));
        showsWhenSuperseded = orbit.ShowCount();
    });
    video.ShowAd(recorder.Handler());
    EXPECT_EQ(first, std::vector<AdsResultData>{kSuperseded}) << "inside the second call";
    EXPECT_EQ(showsWhenSuperseded, 1) << "before the second show was asked for";
    EXPECT_EQ(orbit.ShowCount(), 2);

    // Answers the second show only. The first handler had its one result when it was superseded
    // and must not hear of this one.
    FromSdk([this] { orbit.CompleteShow(1, State::Completed); });
    EXPECT_EQ(recorder.results, (std::vector<AdsResultData>{{AdsResult::Completed, "ad show completed"}}));
    EXPECT_EQ(recorder.threads, std::vector<std::thread::id>{mainThread});
    EXPECT_EQ(first.size(), 1u);
}

TEST_F(OrbitAdsTest, AShowBeforeAnyLoadCompletedFailsWhenTheSdkSaysSo) {
    // Load 0 is requested but never completed, so the video is not ready when it is asked to show.
    video.Init();
    video.ShowAd(recorder.Handler());
    EXPECT_EQ(orbit.ShowCount(), 1) << "the show is asked for whatever the readiness";
    FromSdk([this] { orbit.FailShow(0); });
    EXPECT_EQ(recorder.results, (std::vector<AdsResultData>{{AdsResult::Failed, "ad show failed"}}));
}

TEST_F(OrbitAdsTest, AHandlerThatAsksForTheNextShowKeepsThatShowsHandlerPending) {
    StartedAndLoaded();
    // The video has to let go of a handler before calling it. Otherwise the nested request would
    // find the old handler still pending, or the new handler would be wiped when the outer call
    // returns.
    video.ShowAd([&](AdsResultData) { video.ShowAd(recorder.Handler()); });
    FromSdk([this] { orbit.CompleteShow(0, State::Completed); });
    EXPECT_TRUE(recorder.results.empty()) << "the second show's handler was not answered by its own request";
    // Show 1 is the one requested from inside the handler, and its result must reach the recorder
    // exactly once.
    FromSdk([this] { orbit.CompleteShow(1, State::Skipped); });
    EXPECT_EQ(recorder.results, (std::vector<AdsResultData>{{AdsResult::Skiped, "ad show skiped"}}));
}

} // namespace
