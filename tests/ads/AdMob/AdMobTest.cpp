/*
 * Tests the AdMob network's start and the life of its rewarded ad, from load through show to the
 * next load, against a fake SDK. SDK answers are given on another thread, and a Step then lets the
 * main thread act on them, which is where events and results are expected. Loads are numbered from
 * 0 in the order they were asked for, and tests complete them by that number. Start tests go
 * through the manager's Init and its delay, while most others call the ad's own Init to load at
 * once.
 */
#include "ads/AdMob/AdMobManager.h"
#include "ads/AdMob/AdMobRewardedAd.h"
#include "tests/ads/support/AdsFixture.h"

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Ads::AdsResult;
using Ads::AdsResultData;
using Ads::AdMob::AdMobManager;
using Ads::AdMob::AdMobRewardedAd;
using Testing::FakeRewardedAd;

const std::string kTestUnit = "ca-app-pub-3940256099942544/5224354917";
const AdsResultData kRewarded{AdsResult::Completed, "Rewarded ad show complete"};

class AdMobTest : public Testing::AdsFixture {
protected:
    AdMobTest() {
        manager.coinsRewardAd = ad;
        // Notes the sender and the thread of each announcement, so that tests can check both how
        // many came and that they came on the main thread.
        ad.OnAdLoaded().Subscribe([this](Ads::IRewardAd& sender, const Ads::AdLoadedEventArgs&) {
            loadedSenders.push_back(&sender);
            loadedThreads.push_back(std::this_thread::get_id());
        });
    }

    /// Load number `index` completes with a fresh ad, from the SDK's thread.
    std::shared_ptr<FakeRewardedAd> LoadSucceeds(int index) {
        std::shared_ptr<FakeRewardedAd> loaded;
        OnOtherThread([&] { loaded = admob.SucceedLoad(index); });
        Step();
        // The caller's shared pointer keeps the fake alive after the component has let go of it,
        // so its shows and destroyed members can still be read.
        return loaded;
    }
    // Works on an ad whose show is already over as well, which lets tests send a repeated or late
    // reward.
    void RewardEarned(FakeRewardedAd& shown) {
        OnOtherThread([&] { shown.EarnReward(); });
        Step();
    }

    // The order of these members matters: manager and ad are built from network, so it has to be
    // initialised before them.
    Engine::GameObject& network = Make("admob");
    AdMobManager& manager = network.AddComponent<AdMobManager>();
    AdMobRewardedAd& ad = Make("rewarded", &network).AddComponent<AdMobRewardedAd>();
    std::vector<Ads::IRewardAd*> loadedSenders;
    std::vector<std::thread::id> loadedThreads;
    Testing::ResultRecorder recorder;
};

// Start of the network --------------------------------------------------------------

TEST_F(AdMobTest, StartsTheSdkThenLoadsTheAdTwoRealSecondsAfterItIsReadyEvenWhilePaused) {
    manager.Init();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"AdmobManager Init"});
    ASSERT_EQ(admob.initializations.size(), 1u);

    // With game time stopped, the delay can only pass if it is measured in real time.
    world.Time().SetTimeScale(0.0f);
    OnOtherThread([this] { admob.CompleteInitialization(false); }); // a poor status is not read
    EXPECT_EQ(log.Texts().size(), 1u) << "nothing happens off the main thread";
    Step(0.25f);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"AdmobManager Init", "AdmobManager Init complete"}));
    // The frame that took in the completion counts towards the delay: 0.25 + 6 × 0.25 = 1.75 s.
    // One more frame of 0.25 s reaches the two seconds.
    StepFrames(6, 0.25f);
    EXPECT_EQ(admob.LoadCount(), 0) << "1.75 s after the SDK was ready";

    Step(0.25f);
    EXPECT_EQ(log.Texts().back(), "InitAds AdMob");
    ASSERT_EQ(admob.LoadCount(), 1);
    EXPECT_EQ(admob.loads[0].adUnitId, kTestUnit) << "the code default is Google's test unit";
    // Five more seconds would be enough for a repeating two-second timer to fire again.
    StepFrames(20, 0.25f);
    EXPECT_EQ(admob.LoadCount(), 1) << "one-shot";
}

TEST_F(AdMobTest, WithoutARewardedAdTheNetworkStartsAndLoadsNothing) {
    manager.coinsRewardAd = nullptr;
    EXPECT_FALSE(manager.GetGameCoinsRewardAd());
    manager.Init();
    admob.CompleteInitialization();
    // Three seconds outlast the delay, so the missing load is due to the missing ad and not to the
    // wait.
    StepFrames(3, 1.0f);
    EXPECT_EQ(log.Texts().back(), "InitAds AdMob");
    EXPECT_EQ(admob.LoadCount(), 0);
}

TEST_F(AdMobTest, AManagerDestroyedDuringTheDelayLoadsNothing) {
    manager.Init();
    admob.CompleteInitialization();
    // Half a second puts the destruction inside the two-second delay. The four seconds after it
    // would have covered the rest.
    Step(0.5f);
    world.Destroy(network);
    StepFrames(4, 1.0f);
    EXPECT_EQ(admob.LoadCount(), 0);
    EXPECT_FALSE(log.Contains("InitAds AdMob"));
}

// Loads -----------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    bool withAd;
    std::optional<std::string> error;
    std::string logged; // at error level; empty for none
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class AdMobLoadTest : public AdMobTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdMobLoadTest, LoadOutcome) {
    const LoadCase& c = GetParam();
    ad.Init();
    auto loaded = c.withAd ? std::make_shared<FakeRewardedAd>() : nullptr;
    OnOtherThread([&] { admob.Complete(0, loaded, c.error); });
    Step();

    // An empty expected log marks the one outcome in which the ad is kept. The announcement, the
    // release and the readiness expectations all follow from it.
    const bool held = c.logged.empty();
    EXPECT_EQ(log.Errors(), held ? std::vector<std::string>{} : std::vector<std::string>{c.logged});
    EXPECT_EQ(loadedSenders, held ? std::vector<Ads::IRewardAd*>{&ad} : std::vector<Ads::IRewardAd*>{});
    if (held) {
        EXPECT_EQ(loadedThreads.front(), mainThread);
    }
    if (loaded) {
        EXPECT_EQ(loaded->destroyed, !held) << "an ad that came with an error is released";
    }
    // These ten seconds pass before any readiness query, because a query may itself start a load
    // and would hide a timed retry.
    StepFrames(10, 1.0f);
    EXPECT_EQ(admob.LoadCount(), 1) << "no timed retry";

    // The query has a side effect, so the load count is read after it: a failed case goes from 1
    // to 2, a held ad stays at 1.
    EXPECT_EQ(ad.IsAdReady(), held);
    EXPECT_EQ(admob.LoadCount(), held ? 1 : 2) << "a readiness query without a showable ad loads again";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobLoadTest,
    ::testing::Values(
        LoadCase{"AnAdIsHeld", true, std::nullopt, ""},
        LoadCase{"AnErrorIsLoggedWithItsText", false, "No fill.",
                 "Rewarded ad failed to load an ad with error : No fill."},
        LoadCase{"NeitherAdNorErrorIsAFailureWithoutText", false, std::nullopt,
                 "Rewarded ad failed to load an ad with error : "},
        LoadCase{"AnAdWithAnErrorIsAFailure", true, "Internal error.",
                 "Rewarded ad failed to load an ad with error : Internal error."}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(AdMobTest, BeforeItsNetworkStartedItAsksTheSdkForNothing) {
    EXPECT_FALSE(ad.IsAdReady());
    // Once the ad is started, each such query would begin a load. Asking twice shows that neither
    // the first nor a repeated query does so before Init.
    EXPECT_FALSE(ad.IsAdReady());
    ad.ShowAd(recorder.Handler());
    StepFrames(3);
    EXPECT_EQ(admob.LoadCount(), 0) << "the user's consent has not allowed a request yet";
    EXPECT_TRUE(recorder.results.empty());

    ad.Init(); // its manager starts it once the network is up
    EXPECT_EQ(admob.LoadCount(), 1);
}

TEST_F(AdMobTest, EveryReadinessQueryWithoutAShowableAdStartsALoadAndTheLastToCompleteIsHeld) {
    ad.Init();
    EXPECT_FALSE(ad.IsAdReady()) << "while loading";
    // One load comes from Init and one from the query, which does not wait for the load already
    // under way.
    ASSERT_EQ(admob.LoadCount(), 2);

    // The loads are completed in reverse order, so the ad of load 0 arrives last and takes the
    // place of the ad of load 1.
    const auto later = LoadSucceeds(1);
    const auto earlier = LoadSucceeds(0);
    EXPECT_EQ(loadedSenders.size(), 2u) << "one announcement per completed load";
    EXPECT_TRUE(ad.IsAdReady());
    EXPECT_EQ(admob.LoadCount(), 2);

    ad.ShowAd(recorder.Handler());
    EXPECT_EQ(earlier->shows, 1) << "the last load to complete is the one held";
    EXPECT_EQ(later->shows, 0);
}

// Shows -----------------------------------------------------------------------------

TEST_F(AdMobTest, OnlyTheEarnedRewardIsReportedToTheLatestHandlerAndTheNextAdIsLoaded) {
    ad.Init();
    const auto first = LoadSucceeds(0);
    Testing::ResultRecorder replaced;
    // Only this call shows the ad. The next one finds it already used and just exchanges the
    // handler.
    ad.ShowAd(replaced.Handler());
    ad.ShowAd(recorder.Handler()); // replaces the first handler without calling it
    EXPECT_EQ(first->shows, 1) << "a shown ad cannot be shown again";
    EXPECT_TRUE(recorder.results.empty());

    RewardEarned(*first);
    EXPECT_TRUE(replaced.results.empty());
    EXPECT_EQ(recorder.results, std::vector<AdsResultData>{kRewarded});
    EXPECT_EQ(recorder.threads, std::vector<std::thread::id>{mainThread});
    EXPECT_EQ(admob.LoadCount(), 2) << "the next ad is asked for";
    EXPECT_TRUE(first->destroyed);

    RewardEarned(*first);
    EXPECT_EQ(recorder.results.size(), 1u) << "a handler receives at most one result";
}

TEST_F(AdMobTest, AShowWithoutAShowableAdShowsNothingAndAnEmptyHandlerReplacesThePendingOne) {
    ad.ShowAd(recorder.Handler());
    EXPECT_EQ(admob.LoadCount(), 0) << "a show does not load";
    ad.Init();
    const auto loaded = LoadSucceeds(0);
    // The show asked for earlier is not made up for when an ad arrives; only its handler is still
    // pending.
    EXPECT_EQ(loaded->shows, 0);
    EXPECT_TRUE(recorder.results.empty());

    // An ad is showable by now, so the reward below belongs to a real show and finds no handler to
    // report to.
    ad.ShowAd(); // the empty handler replaces the pending one
    RewardEarned(*loaded);
    EXPECT_TRUE(recorder.results.empty());
}

TEST_F(AdMobTest, AfterAShowTheAdIsNotReadyUntilTheNextLoadCompletes) {
    ad.Init();
    auto shown = LoadSucceeds(0);
    ad.ShowAd(recorder.Handler());
    RewardEarned(*shown);
    ASSERT_EQ(admob.LoadCount(), 2);

    EXPECT_FALSE(ad.IsAdReady());
    EXPECT_FALSE(ad.IsAdReady());
    // Init and the reward account for loads 0 and 1, and the two queries add loads 2 and 3.
    EXPECT_EQ(admob.LoadCount(), 4) << "each query starts one more load";
    // Loads 1 and 2 stay open. Completing load 3 alone is enough to be ready, and it brings the
    // second announcement after that of load 0.
    LoadSucceeds(3);
    EXPECT_TRUE(ad.IsAdReady());
    EXPECT_EQ(loadedSenders.size(), 2u);
}

struct ShowEndCase {
    const char* name;
    Services::AdMobClient::ShowEnd end;
    AdsResultData result;
};
void PrintTo(const ShowEndCase& c, std::ostream* os) {
    *os << c.name;
}

class AdMobShowEndTest : public AdMobTest, public ::testing::WithParamInterface<ShowEndCase> {};

TEST_P(AdMobShowEndTest, AShowEndedWithoutTheRewardIsReportedAndTheNextAdIsLoadedAtOnce) {
    ad.Init();
    const auto spent = LoadSucceeds(0);
    ad.ShowAd(recorder.Handler());
    // The show ends with no reward before it, so the end itself has to produce the handler's
    // result.
    OnOtherThread([&] { spent->End(GetParam().end); });
    Step();
    EXPECT_EQ(recorder.results, std::vector<AdsResultData>{GetParam().result});
    EXPECT_TRUE(spent->destroyed) << "the spent ad is released";
    ASSERT_EQ(admob.LoadCount(), 2) << "without waiting for a readiness query";

    // Load 1 is the one started by the end of the first show; no query has been made up to here.
    const auto next = LoadSucceeds(1);
    EXPECT_TRUE(ad.IsAdReady());
    ad.ShowAd(recorder.Handler());
    EXPECT_EQ(next->shows, 1) << "the next offer shows a fresh ad";
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, AdMobShowEndTest,
    ::testing::Values(
        ShowEndCase{"ClosedBeforeTheReward", Services::AdMobClient::ShowEnd::Dismissed,
                    {AdsResult::Closed, "Rewarded ad closed before the reward"}},
        ShowEndCase{"FailedToShow", Services::AdMobClient::ShowEnd::FailedToShow,
                    {AdsResult::Failed, "Rewarded ad failed to show"}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

TEST_F(AdMobTest, AnAdClosedAfterItsRewardReportsOnlyTheRewardAndLoadsOnce) {
    ad.Init();
    const auto shown = LoadSucceeds(0);
    ad.ShowAd(recorder.Handler());
    // Reward and end both arrive before the next Step, so the main thread handles them in one go.
    // The end must add neither a Closed result nor another load: the count of 2 is Init's load and
    // the reward's.
    OnOtherThread([&] {
        shown->EarnReward();
        shown->End();
    });
    Step();
    EXPECT_EQ(recorder.results, std::vector<AdsResultData>{kRewarded});
    EXPECT_EQ(admob.LoadCount(), 2);

    const auto next = LoadSucceeds(1);
    // The held ad is now next, so an end reported by the old ad must neither release it nor start
    // a load.
    OnOtherThread([&] { shown->End(); }); // a late word about the old show
    Step();
    EXPECT_FALSE(next->destroyed) << "a fresh ad is kept";
    EXPECT_EQ(admob.LoadCount(), 2);
}

TEST_F(AdMobTest, ADestroyedAdDropsItsPendingHandler) {
    ad.Init();
    const auto shown = LoadSucceeds(0);
    ad.ShowAd(recorder.Handler());
    // Only the ad's own object goes; the manager's stays. The reward comes after the destruction,
    // when the handler must no longer be reached.
    world.Destroy(ad.GetGameObject());
    Step();

    RewardEarned(*shown);
    EXPECT_TRUE(recorder.results.empty());
}

} // namespace
