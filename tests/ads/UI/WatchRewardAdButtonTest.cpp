/*
 * Builds a reward-ad button over a stub ad network in a headless world, taps it as a player would
 * and plays the ad's part. The stub keeps the callback it was shown with, and the test calls that
 * with a result of its choice. The button acts on the result a frame later, so tests step once
 * between the report and the checks of wallet, hint and listeners. Loading is played the same way,
 * by raising the ad's loaded event.
 */
#include "ads/UI/WatchRewardAdButton.h"

#include "ads/GlobalAdsManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "platform/ui/EventSystem.h"
#include "tests/ads/support/StubAds.h"
#include "tests/support/CoinWallet.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"

#include <string>
#include <vector>

namespace {

using Ads::AdsResult;
using Ads::AdsResultData;
using Ads::UI::WatchRewardAdButton;

// An ad that can be shown, an ad still to be loaded, or a network that has no rewarded ad.
enum class AdSetup { Ready, NotReady, None };

/// The mediator with one stub network (with a rewarded ad or without), the
/// coin wallet, and a reward-ad button with its dark overlay and its
/// not-watched hint on a canvas.
class WatchRewardAdButtonTest : public Testing::WorldFixture {
protected:
    // Everything the button looks for is wired before the Step at the end, its first frame, in
    // which it settles whether it is available.
    void Build(AdSetup setup, bool doubled = false) {
        wallet = &Testing::MakeCoinWallet(world);
        auto& mediatorObject = Make("ads");
        auto& mediator = mediatorObject.AddComponent<Ads::GlobalAdsManager>();
        auto& network = Make("network", &mediatorObject).AddComponent<Testing::StubAdsManager>();
        // For None the network's rewardAd stays unset and `ad` is not assigned, so code shared by
        // all setups must check it for null.
        if (setup != AdSetup::None) {
            ad = &Make("ad", &network.GetGameObject()).AddComponent<Testing::StubRewardAd>();
            ad->ready = setup == AdSetup::Ready;
            network.rewardAd = *ad;
        }
        mediator.allAdsManagers = {network};
        mediator.defaultAdsManager = network;

        Make("event system").AddComponent<Engine::UI::EventSystem>();
        Testing::UiBuilder ui(world);
        Engine::GameObject& canvas = ui.Canvas("canvas");
        button = &ui.Button("x2", canvas, {400, 800, 300, 200});
        darkBg = &ui.Element("dark", button->GetGameObject(), {0, 0, 300, 200}).AddComponent<Engine::UI::Image>();
        darkBg->GetGameObject().SetActive(false);
        // The hint hangs on the canvas, not on the button, so hiding the button does not hide it
        // by itself.
        hint = &ui.Element("hint", canvas, {400, 1100, 300, 100});
        hint->SetActive(false);
        rewardButton = &button->GetGameObject().AddComponent<WatchRewardAdButton>();
        rewardButton->watchRewardAdButton = *button;
        rewardButton->darkBg = *darkBg;
        rewardButton->notWatchedHint = *hint;
        rewardButton->isDoubledReward = doubled;
        // Notes the balance at the moment of the event, which shows both how often it is raised
        // and whether the coins came first.
        rewardButton->OnRewardAdComplete.Subscribe([this] { balancesAtEvent.push_back(wallet->CurrencyValue()); });
        Step(); // the first frame
    }

    // Both signs must agree: a button that can be tapped but is still covered by the overlay does
    // not count as available.
    bool Available() const { return button->interactable && !darkBg->GetGameObject().ActiveSelf(); }
    /// A tap on the button, then the ad reports `result` from the main thread.
    void WatchAndReport(AdsResult result) {
        Testing::UiDriver(runner).TapOn(*button);
        // Guards the back() below, which must not be called on an empty list. A failed ASSERT
        // leaves only this method; the calling test goes on.
        ASSERT_FALSE(ad->shownWith.empty()) << "the tap asked the ad to show";
        ad->shownWith.back()(AdsResultData(result, "stub"));
    }
    void RaiseLoaded() {
        // Set before the event, so that a listener asking the ad finds it ready.
        ad->ready = true;
        ad->OnAdLoaded().Raise(*ad, Ads::AdLoadedEventArgs{});
    }

    Testing::ProvidedPreferences preferences;
    Game::Mechanics::Economics::CurrencyWallet* wallet = nullptr;
    Testing::StubRewardAd* ad = nullptr;
    Engine::UI::Button* button = nullptr;
    Engine::UI::Image* darkBg = nullptr;
    Engine::GameObject* hint = nullptr;
    WatchRewardAdButton* rewardButton = nullptr;
    std::vector<float> balancesAtEvent;
};

TEST_F(WatchRewardAdButtonTest, TheFirstFrameShowsTheButtonAsTheAdStands) {
    struct Case {
        AdSetup setup;
        bool available;
        const char* line; // nullptr: no line of the button
        bool waitsForLoad;
    };
    const Case cases[] = {
        {AdSetup::Ready, true, nullptr, false},
        {AdSetup::NotReady, false, "Ad not ready! Seting not interactable!", true},
        {AdSetup::None, false, "No AD! Button innactive", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.setup));
        // Several worlds are built in one test, so the log is emptied to count each case's lines
        // alone.
        log.Clear();
        Build(c.setup);
        EXPECT_EQ(Available(), c.available);
        // Both lines are counted in each case: the expected one must appear once and the other not
        // at all.
        for (const char* line : {"Ad not ready! Seting not interactable!", "No AD! Button innactive"}) {
            EXPECT_EQ(log.Count(line), c.line && std::string(c.line) == line ? 1 : 0) << line;
        }
        if (ad) {
            EXPECT_EQ(ad->OnAdLoaded().HandlerCount(), c.waitsForLoad ? 1 : 0);
        }
        for (Engine::GameObject* root : world.RootObjects()) { // the next case starts afresh
            world.Destroy(*root);
        }
        Step();
        // Build does not assign `ad` for None, so without this the last case would use the pointer
        // to the destroyed ad of the case before.
        ad = nullptr;
    }
}

TEST_F(WatchRewardAdButtonTest, AnAdThatLoadsLaterMakesTheButtonAvailable) {
    Build(AdSetup::NotReady);
    RaiseLoaded();
    EXPECT_TRUE(Available());
    EXPECT_EQ(log.Count("Ad LOADED ! set interactive !"), 1);

    WatchAndReport(AdsResult::Completed);
    Step();
    EXPECT_TRUE(Available()) << "a show leaves the button available";
    // A second load after a completed show: the log line appears again only if the button is still
    // listening.
    RaiseLoaded();
    EXPECT_EQ(log.Count("Ad LOADED ! set interactive !"), 2) << "it stays subscribed";
}

TEST_F(WatchRewardAdButtonTest, ATapOnAnAdNoLongerReadyShowsNothingAndWaitsForTheNextLoad) {
    Build(AdSetup::Ready);
    ad->ready = false; // spent by a show closed early, the next one still loading
    Testing::UiDriver(runner).TapOn(*button);
    EXPECT_TRUE(ad->shownWith.empty());
    EXPECT_FALSE(Available());
    EXPECT_EQ(log.Count("Ad not ready! Seting not interactable!"), 1);
    // A button whose ad was ready at the first frame has no load handler, so this one was added by
    // the tap.
    EXPECT_EQ(ad->OnAdLoaded().HandlerCount(), 1);

    RaiseLoaded();
    EXPECT_TRUE(Available());
    WatchAndReport(AdsResult::Completed);
    Step();
    EXPECT_EQ(wallet->CurrencyValue(), 50.0f);

    // Goes through the same wait a second time. A second handler here would make one load run the
    // button's reaction twice.
    ad->ready = false;
    Testing::UiDriver(runner).TapOn(*button);
    EXPECT_EQ(ad->OnAdLoaded().HandlerCount(), 1) << "subscribed once however often it waits";
}

TEST_F(WatchRewardAdButtonTest, AReadyAdIsNotWatchedForLoads) {
    Build(AdSetup::Ready);
    // A load handler would turn this back to true, so a button still not interactable after the
    // event shows that none is attached.
    button->interactable = false; // whatever the screen made of it
    RaiseLoaded();
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(log.Contains("Ad LOADED ! set interactive !"));
}

TEST_F(WatchRewardAdButtonTest, AWatchedAdCreditsTheAmountOneFrameLaterAndThenTellsItsListeners) {
    Build(AdSetup::Ready);
    WatchAndReport(AdsResult::Completed);
    EXPECT_EQ(wallet->CurrencyValue(), 0.0f) << "not inside the ad's callback";
    EXPECT_TRUE(balancesAtEvent.empty());
    // The frame in which the grant is made. The checks above run before it, those below after it.
    Step();
    EXPECT_EQ(wallet->CurrencyValue(), 50.0f);
    EXPECT_EQ(balancesAtEvent, std::vector<float>{50.0f}) << "raised once, after the coins were added";
    EXPECT_EQ(log.Count("Callback Started ! Result = Completed"), 1);
}

TEST_F(WatchRewardAdButtonTest, TheDoublingOptionGrantsTwiceTheAmountForEveryAdWithoutCompounding) {
    Build(AdSetup::Ready, true);
    WatchAndReport(AdsResult::Completed);
    Step();
    WatchAndReport(AdsResult::Completed);
    Step();
    // Each ad adds 50 x 2 = 100. Had the doubled amount been stored, the second ad would add 200
    // and the balance would be 300.
    EXPECT_EQ(balancesAtEvent, (std::vector<float>{100.0f, 200.0f}));
    EXPECT_EQ(rewardButton->WatchRewardAmount(), 50.0f) << "the amount given stays as it was";

    rewardButton->SetWatchRewardAmount(7.0f); // the next offer
    WatchAndReport(AdsResult::Completed);
    Step();
    // The doubling applies to the new amount too: 200 + 7 x 2 = 214.
    EXPECT_EQ(wallet->CurrencyValue(), 214.0f);
}

TEST_F(WatchRewardAdButtonTest, AButtonThatLeavesTheCreditToItsListenerOnlyTellsItOfAWatchedAd) {
    Build(AdSetup::Ready, true);
    // With the credit turned off the event is still raised, and the listener sees a balance of 0
    // even though doubling is on.
    rewardButton->creditsTheWallet = false;
    WatchAndReport(AdsResult::Completed);
    Step();
    EXPECT_EQ(balancesAtEvent, std::vector<float>{0.0f}) << "told once, and the wallet has nothing from the button";
    EXPECT_EQ(wallet->CurrencyValue(), 0.0f);
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(WatchRewardAdButtonTest, AnyOtherResultIsOnlyLogged) {
    Build(AdSetup::Ready);
    // The stub ad stays ready throughout, so each round can tap the same button again and get a
    // new callback.
    for (const AdsResult result : {AdsResult::Skiped, AdsResult::Failed, AdsResult::Closed, AdsResult::None}) {
        WatchAndReport(result);
        Step();
        EXPECT_EQ(log.Count(std::string("Callback Started ! Result = ") + Ads::AdsResultName(result)), 1);
    }
    EXPECT_EQ(wallet->CurrencyValue(), 0.0f);
    EXPECT_TRUE(balancesAtEvent.empty());
}

TEST_F(WatchRewardAdButtonTest, AnAdClosedOrSkippedBeforeItsRewardShowsTheHintUntilTheNextTap) {
    struct Case {
        AdsResult result;
        bool hint;
    };
    const Case cases[] = {
        {AdsResult::Closed, true},
        {AdsResult::Skiped, true},
        {AdsResult::Failed, false},
        {AdsResult::Completed, false},
    };
    Build(AdSetup::Ready);
    // One button serves all cases, so each must end with the hint hidden for the next to start
    // clean.
    for (const Case& c : cases) {
        SCOPED_TRACE(Ads::AdsResultName(c.result));
        WatchAndReport(c.result);
        EXPECT_FALSE(hint->ActiveSelf()) << "with the grant, a frame later";
        Step();
        EXPECT_EQ(hint->ActiveSelf(), c.hint);
        // This tap opens another show that gets no result. The next WatchAndReport taps again and
        // answers the newest callback, so the open one does not disturb it.
        Testing::UiDriver(runner).TapOn(*button); // the next try
        EXPECT_FALSE(hint->ActiveSelf());
    }

    WatchAndReport(AdsResult::Closed);
    Step();
    // Hiding the button has to take the hint along, with no further frame or tap.
    button->GetGameObject().SetActive(false); // the offer is over
    EXPECT_FALSE(hint->ActiveSelf());
}

TEST_F(WatchRewardAdButtonTest, WithoutAnAdATapDoesNothing) {
    Build(AdSetup::None);
    // Lets the tap reach the button's own handling, which must cope with there being no ad.
    button->interactable = true; // even if something made it tappable
    Testing::UiDriver(runner).TapOn(*button);
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_EQ(log.Count("Default AdsManager has no Rewarded Ad"), 2) << "asked again at the tap";
}

TEST_F(WatchRewardAdButtonTest, AResultWhileTheButtonIsHiddenOrGoneGrantsNothing) {
    Build(AdSetup::NotReady);
    RaiseLoaded();
    Testing::UiDriver(runner).TapOn(*button);
    // Copied so that the same callback can be called twice: with the button hidden, and after it
    // is destroyed.
    const Ads::AdsResultHandler handler = ad->shownWith.back();

    button->GetGameObject().SetActive(false);
    handler(AdsResultData(AdsResult::Completed, "stub"));
    // A grant takes one frame after the callback, so three are enough for a wrong one to show in
    // the wallet.
    StepFrames(3);
    EXPECT_EQ(wallet->CurrencyValue(), 0.0f);

    // Active again before it is destroyed, so the second half tests a button that is gone and not
    // one that is merely hidden.
    button->GetGameObject().SetActive(true);
    world.Destroy(button->GetGameObject());
    Step();
    EXPECT_EQ(ad->OnAdLoaded().HandlerCount(), 0) << "the ad, which outlives the button, no longer calls it";
    handler(AdsResultData(AdsResult::Completed, "stub"));
    StepFrames(3);
    EXPECT_EQ(wallet->CurrencyValue(), 0.0f);
    // The listeners are spared as well: neither late result raised the event.
    EXPECT_TRUE(balancesAtEvent.empty());
}

} // namespace
