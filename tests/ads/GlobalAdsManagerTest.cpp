/*
 * Tests the mediator from three sides: which rewarded ad it chooses, how a single manager shows
 * its ad or reports that it has none, and when the networks are started as consent and scene loads
 * come in varying order. The fixture builds two stub networks from a NetworkSetup, and their Init
 * calls are written to a shared journal. The journal's order and length are the evidence for the
 * start: a third entry would mean that a network was started twice.
 */
#include "ads/GlobalAdsManager.h"

#include "tests/ads/support/MediatorFixture.h"

#include <ostream>
#include <string>
#include <vector>

namespace {

using Ads::AdsResult;
using Ads::AdsResultData;
using Default = Testing::NetworkSetup::Default;

// Both lines speak of the default manager only. A choice that falls back to the list still logs
// the second one, although an ad was found.
const std::string kHasAd = "Default AdsManager has Rewarded Ad";
const std::string kHasNoAd = "Default AdsManager has no Rewarded Ad";

// The mediator's choice -------------------------------------------------------

struct ChoiceCase {
    const char* name;
    // Whether the first network has an ad, whether the second has one, and which of them is the
    // default.
    Testing::NetworkSetup setup;
    bool firstReady;
    bool secondReady;
    enum class Chosen { None, First, Second } chosen;
    std::string logged;
};
void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class MediatorChoiceTest : public Testing::MediatorFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(MediatorChoiceTest, ChoosesTheCoinsRewardAd) {
    const ChoiceCase& c = GetParam();
    LoadScene(c.setup);
    // A network set up without an ad leaves its pointer null, and the readiness in the case then
    // has no effect.
    if (firstAd) {
        firstAd->ready = c.firstReady;
    }
    if (secondAd) {
        secondAd->ready = c.secondReady;
    }
    int anyAdShown = 0;
    // The request itself raises this event: the counter reads 1 after the first call and 2 after
    // the second, although no ad is shown and even when none is chosen.
    Mediator()->OnAnyAdShown.Subscribe([&] { ++anyAdShown; });

    // Asking twice shows that the choice is repeatable and that the first call leaves nothing
    // behind that changes the second.
    for (int call = 1; call <= 2; ++call) {
        // Drops the lines of the scene load and of the previous call, so the comparison below
        // demands exactly one line per call.
        log.Clear();
        const Engine::Ref<Ads::IRewardAd> ad = Mediator()->GetGameCoinsRewardAd();
        const Ads::IRewardAd* expected = c.chosen == ChoiceCase::Chosen::First    ? firstAd
                                         : c.chosen == ChoiceCase::Chosen::Second ? secondAd
                                                                                  : nullptr;
        EXPECT_EQ(ad.Get(), expected) << "call " << call;
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.logged}) << "call " << call;
        EXPECT_EQ(anyAdShown, call) << "raised on every request, before the choice";
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, MediatorChoiceTest,
    ::testing::Values(
        ChoiceCase{"TheDefaultWinsEvenWithItsAdNotLoaded", {true, true, Default::Second}, true, false,
                   ChoiceCase::Chosen::Second, kHasAd},
        ChoiceCase{"TheDefaultWinsWhenBothAreReady", {true, true, Default::First}, true, true,
                   ChoiceCase::Chosen::First, kHasAd},
        ChoiceCase{"NoDefaultTakesTheFirstListedWithAnAd", {false, true, Default::None}, false, false,
                   ChoiceCase::Chosen::Second, kHasNoAd},
        ChoiceCase{"NoDefaultTakesTheFirstListedEvenIfALaterOneIsReady", {true, true, Default::None}, false, true,
                   ChoiceCase::Chosen::First, kHasNoAd},
        ChoiceCase{"ADefaultWithoutAnAdFallsBackToTheList", {false, true, Default::First}, false, true,
                   ChoiceCase::Chosen::Second, kHasNoAd},
        ChoiceCase{"NoNetworkWithAnAdGivesNone", {false, false, Default::Second}, false, false,
                   ChoiceCase::Chosen::None, kHasNoAd}),
    [](const auto& testCase) { return std::string(testCase.param.name); });
// clang-format on

// Showing through a manager ------------------------------------------------------

class AdsManagerShowTest : public Testing::MediatorFixture {
protected:
    // Only the first network gets an ad, so the second stands for a manager without one. No
    // default is needed, as most of these tests talk to the managers directly.
    AdsManagerShowTest() { LoadScene({true, false, Default::None}); }
    Testing::ResultRecorder recorder;
};

TEST_F(AdsManagerShowTest, WithoutAnAdTheHandlerHearsAtOnceThatThereIsNone) {
    second->ShowHelpTheUkraineRewardAd(recorder.Handler());
    EXPECT_EQ(recorder.results, (std::vector<AdsResultData>{{AdsResult::Failed, "ad == null"}}));
    second->ShowHelpTheUkraineRewardAd({}); // an empty handler is allowed
    EXPECT_FALSE(second->IsReadyHelpTheUkraineRewardAd());
}

TEST_F(AdsManagerShowTest, WithAnAdItIsShownWithTheCallersHandler) {
    first->ShowHelpTheUkraineRewardAd(recorder.Handler());
    // The stub only stores the handler. Nothing is reported until the test calls it, hence the
    // empty results on the next line.
    ASSERT_EQ(firstAd->shownWith.size(), 1u);
    EXPECT_TRUE(recorder.results.empty());
    firstAd->shownWith.front()(AdsResultData(AdsResult::Completed, "done"));
    EXPECT_EQ(recorder.results, (std::vector<AdsResultData>{{AdsResult::Completed, "done"}}));
}

TEST_F(AdsManagerShowTest, ReadinessIsTheReadinessOfTheManagersAd) {
    EXPECT_FALSE(first->IsReadyHelpTheUkraineRewardAd());
    firstAd->ready = true;
    EXPECT_TRUE(first->IsReadyHelpTheUkraineRewardAd());
    // With no default the mediator takes the first listed manager that has an ad, here the one
    // just made ready.
    EXPECT_TRUE(Mediator()->IsReadyHelpTheUkraineRewardAd()) << "the mediator answers for the ad it would choose";
}

// Start of the networks and scene loads --------------------------------------------

class MediatorLifecycleTest : public Testing::MediatorFixture {};

TEST_F(MediatorLifecycleTest, AGrantStartsEveryNetworkOnceInListOrder) {
    LoadScene();
    StepFrames(3);
    EXPECT_TRUE(journal.empty()) << "waiting for consent";
    GrantConsent();
    EXPECT_EQ(journal, (std::vector<std::string>{"first Init", "second Init"}));

    // Raises the event directly, without a consent flow, to reach any handler still subscribed
    // after the grant.
    consentManager->OnConsentGranted.Raise();
    EXPECT_EQ(journal.size(), 2u) << "Init took itself off the grant";
}

TEST_F(MediatorLifecycleTest, ASceneLoadKeepsTheOneMediatorAndItsNetworks) {
    LoadScene();
    Ads::GlobalAdsManager* original = Mediator();
    // Saved before the reload, because the checks afterwards must compare with the network of the
    // first scene.
    Testing::StubAdsManager* originalFirst = first;
    ASSERT_NE(original, nullptr);
    GrantConsent();

    world.LoadScene(0);
    Step(); // the duplicate's object goes at the end of the frame

    EXPECT_EQ(Mediator(), original);
    EXPECT_EQ(LiveMediators(), 1) << "the duplicate destroyed its own object";
    EXPECT_TRUE(original->GetGameObject().IsKeptAcrossLoads());
    EXPECT_EQ(original->allAdsManagers.front().Get(), originalFirst) << "its networks came along";
    EXPECT_EQ(original->GetGameCoinsRewardAd().Get(), originalFirst->rewardAd.Get());

    GrantConsent(); // the new scene's consent manager grants again
    EXPECT_EQ(journal, (std::vector<std::string>{"first Init", "second Init"})) << "only the first grant of the run";
}

TEST_F(MediatorLifecycleTest, ADuplicateHandsItsConsentManagerToTheMediatorStillWaiting) {
    LoadScene();
    Ads::GlobalAdsManager* original = Mediator();
    // The first flow of the run is still under way when the scene is loaded again.
    world.LoadScene(0);
    // Checked before any frame is stepped: the handover happens during the load itself. A count of
    // 1 also means that the duplicate has not subscribed for itself.
    EXPECT_EQ(consentManager->OnConsentGranted.HandlerCount(), 1) << "the kept mediator's";
    EXPECT_EQ(original->uMPRequestManager.Get(), consentManager);
    Step();
    EXPECT_EQ(LiveMediators(), 1);
}

TEST_F(MediatorLifecycleTest, IfTheFirstFlowOfTheRunFailsALaterLoadsGrantStartsTheNetworks) {
    LoadScene();
    // The failed update ends the first flow without a grant, so the mediator is still waiting when
    // the scene is loaded again.
    OnOtherThread([this] { consent.CompleteUpdate("offline"); });
    Step();
    world.LoadScene(0);
    Step();
    GrantConsent();
    EXPECT_EQ(journal, (std::vector<std::string>{"first Init", "second Init"}));
    // This is the second scene's consent manager. The kept mediator had to subscribe to it to hear
    // the grant, and must have unsubscribed once it started the networks.
    EXPECT_FALSE(consentManager->OnConsentGranted.HasHandlers()) << "started once: nothing listens any more";
}

} // namespace
