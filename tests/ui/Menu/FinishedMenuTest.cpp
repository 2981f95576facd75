/*
 * Drives the finish screen with finger taps and checks what becomes of the coins, the ad offer and
 * the buttons. The fixture builds scene 0 from a real level play, a screen manager, a coin wallet
 * and a stub ad, and runs one frame before a test begins. A test then reports points through the
 * manager, taps buttons where the layout puts them, and reads the wallet, the labels and the coin
 * images. Two kinds of time are at work: the wall clock, which a test advances by hand, decides
 * about offers, while stepped frames drive the animations and the level plays.
 */
#include "ui/Menu/FinishedMenu.h"

#include "ads/GlobalAdsManager.h"
#include "ads/UI/WatchRewardAdButton.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/ads/support/StubAds.h"
#include "tests/support/CoinWallet.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/LevelPlayParts.h"
#include "tests/ui/Menu/support/FinishScreenParts.h"
#include "ui/CoinsFlyUIAnimation.h"
#include "ui/Menu/MenuManager.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Game::UI::Menu;
using Ads::AdsResult;
using Ads::AdsResultData;

/// The finish screen with every authored control, over a real level play,
/// with the coin wallet, the mediator with a ready stub ad, and a wall
/// clock the test sets. Scene 0, so that "back to start" reloads it.
class FinishedMenuTest : public Testing::WorldFixture {
protected:
    // The time of the last offer is read through a static function of FinishedMenu and outlives
    // the scene, so it is reset before anything is built. Otherwise an offer made in one test
    // could hold back the first offer of the next.
    FinishedMenuTest() {
        FinishedMenu::ResetForTests();
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
        Step();
    }

    // Runs for each load of scene 0, so going back to start calls it again and most of the raw
    // pointers move on to the new objects. The level play comes before the screen, whose parts
    // need the loader, and the installer comes last because it takes references to the manager and
    // the loader.
    void Build(Engine::World& w) {
        Testing::UiBuilder build(w);
        Game::Mechanics::Economics::CurrencyWallet& coins = Testing::MakeCoinWallet(w);
        if (!wallet) {
            wallet = &coins; // the kept one, as the mediator's ad below
        }
        auto& mediatorObject = w.CreateObject("ads");
        auto& mediator = mediatorObject.AddComponent<Ads::GlobalAdsManager>();
        auto& network =
            w.CreateObject("network", &mediatorObject.GetTransform()).AddComponent<Testing::StubAdsManager>();
        auto& stub =
            w.CreateObject("ad", &network.GetGameObject().GetTransform()).AddComponent<Testing::StubRewardAd>();
        stub.ready = true;
        network.rewardAd = stub;
        mediator.allAdsManagers = {network};
        if (!ad) {
            ad = &stub; // the kept one: later loads' copies destroy themselves
        }

        w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
        const Testing::LevelPlayParts play = Testing::LevelPlayParts::Build(w, {level});
        levelManager = play.levelManager;
        loader = play.loader;
        Engine::GameObject& screens = w.CreateObject("screens");
        manager = &screens.AddComponent<MenuManager>();
        Engine::GameObject& screen = build.Canvas("finish", &screens);
        finish = &screen.AddComponent<FinishedMenu>(Testing::FinishScreenParts(build, screen, *loader));
        manager->menus = {*finish};
        screen.SetActive(false);
        play.Install(w, *manager);
    }

    /// A play ends with `points`, as the level play reports it.
    void Finish(int points) {
        manager->OpenFinishScreen(points);
        Step();
    }
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) const {
        return button->GetGameObject().ActiveInHierarchy();
    }
    // Offered and Done are not opposites: with just one of the two offer buttons showing, both are
    // false. A half-switched screen therefore fails a check of either.
    bool Offered() const { return Shown(finish->x2button) && Shown(finish->noThanksButton); }
    bool Done() const {
        return !Shown(finish->x2button) && !Shown(finish->noThanksButton) && Shown(finish->playButton) &&
               Shown(finish->toMainButton);
    }
    // Objects marked for destruction can still be found for the rest of the frame, so they are
    // left out of the count.
    int FlyingCoins() const {
        std::vector<Engine::UI::Image*> images;
        world.FindComponents(images);
        int coins = 0;
        for (const Engine::UI::Image* image : images) {
            coins += image->GetGameObject().Name() == "coin" && !image->GetGameObject().IsDestroying() ? 1 : 0;
        }
        return coins;
    }
    void Tap(const Engine::Ref<Engine::UI::Button>& button) { Testing::UiDriver(runner).TapOn(*button); }
    /// The x2 button shows the ad, and the ad reports the player watched it.
    void WatchAd() {
        Tap(finish->x2button);
        // A failed ASSERT leaves this helper but not the test that called it. Here it keeps back()
        // from running on an empty list.
        ASSERT_FALSE(ad->shownWith.empty());
        // The stub collects the callbacks it was shown with, and the last one belongs to the tap
        // just made. Calling it plays the part of the ad network.
        ad->shownWith.back()(AdsResultData(AdsResult::Completed, "stub"));
        Step(); // the reward-ad button grants one frame later
    }
    float Balance() const { return wallet->CurrencyValue(); }

    Testing::ProvidedPreferences preferences;
    Testing::FakeWallClock clock;
    Game::Mechanics::Data::GameLevelDataAsset level = Testing::LevelNamed("mouse");
    Game::Mechanics::Economics::CurrencyWallet* wallet = nullptr;
    Testing::StubRewardAd* ad = nullptr;
    Game::Mechanics::GamePlay::Level::LevelManager* levelManager = nullptr;
    Game::Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    MenuManager* manager = nullptr;
    FinishedMenu* finish = nullptr;
};

TEST_F(FinishedMenuTest, TheOfferIsMadeAtMostOnceEveryTwoMinutesOfTheWallClock) {
    // Inside this test the local type hides the fixture's Step(), so frames are run through Finish
    // and Tap.
    struct Step {
        double clockMoves; // seconds the clock moves before this finish (negative: set back)
        bool offers;
        const char* why;
    };
    // Each move adds to the ones before. Counted from the start, the finishes fall at 0, 60, 121,
    // 241, 241.5, -358.5, 141.5 and 362.5 seconds, with offers at 0, 121, 241.5 and 362.5. A
    // finish without an offer leaves the reference time alone: the one at 121 is measured from 0,
    // not from 60. The limit is strict, as exactly 120 s is still refused.
    const Step road[] = {
        {0.0, true, "the first finish of the run always offers"},
        {60.0, false, "60 s after the offer"},
        {61.0, true, "121 s after the offer"},
        {120.0, false, "exactly 120 s after the offer"},
        {0.5, true, "120.5 s after the offer"},
        {-600.0, false, "the clock set back before the last offer"},
        {500.0, false, "the clock has passed the last offer by less than two minutes"},
        {221.0, true, "121 s past the last offer again"},
    };
    for (const Step& step : road) {
        clock.Advance(step.clockMoves);
        Finish(3);
        EXPECT_EQ(Offered(), step.offers) << step.why;
        EXPECT_EQ(Done(), !step.offers) << step.why;
        // An open offer is declined so that its points are credited and the next finish starts
        // from a settled screen.
        if (Offered()) {
            Tap(finish->noThanksButton);
        }
        EXPECT_TRUE(Done());
    }
    // Eight finishes of 3 points make 24, whether they were credited after a refusal or straight
    // away.
    EXPECT_EQ(Balance(), 3.0f * 8);
}

TEST_F(FinishedMenuTest, TheSecondsSinceTheLastOfferGoToTheLog) {
    Finish(1);
    Tap(finish->noThanksButton);
    clock.Advance(60.0);
    // Drops what the first finish logged, so the text found below must come from the second. The
    // frames run in between add nothing to the 60 s, because stepping the world does not move the
    // wall clock.
    log.Clear();
    Finish(1);
    EXPECT_TRUE(log.Contains("60.000"));
}

TEST_F(FinishedMenuTest, WithoutAnOfferTheCoinsAreCreditedAtOnceAndFly) {
    // The first finish uses up the offer, so the one 30 s later is credited without a choice: 2 +
    // 40 = 42.
    Finish(2);
    Tap(finish->noThanksButton);
    clock.Advance(30.0);
    Finish(40);
    EXPECT_TRUE(Done());
    EXPECT_EQ(Balance(), 42.0f);
    EXPECT_EQ(finish->earnedCoinsText->text, "40");
    EXPECT_EQ(FlyingCoins(), 15) << "capped";
}

TEST_F(FinishedMenuTest, DecliningCreditsExactlyThePoints) {
    Finish(7);
    ASSERT_TRUE(Offered());
    EXPECT_EQ(finish->earnedCoinsText->text, "7");
    EXPECT_EQ(Balance(), 0.0f) << "nothing before the player chose";
    EXPECT_EQ(FlyingCoins(), 0);
    Tap(finish->noThanksButton);
    EXPECT_EQ(Balance(), 7.0f);
    EXPECT_EQ(finish->earnedCoinsText->text, "7");
    EXPECT_EQ(FlyingCoins(), 7);
    EXPECT_TRUE(Done());
}

TEST_F(FinishedMenuTest, AWatchedAdDoublesTheCoins) {
    Finish(7);
    WatchAd();
    EXPECT_EQ(Balance(), 14.0f) << "the play's 7 and 7 for the ad, credited by the screen at once";
    EXPECT_EQ(finish->earnedCoinsText->text, "14");
    EXPECT_EQ(finish->CoinsEarned(), 14);
    EXPECT_EQ(FlyingCoins(), 7) << "the undoubled number flies";
    EXPECT_TRUE(Done());
}

TEST_F(FinishedMenuTest, AnAdNotWatchedToTheEndKeepsTheOffer) {
    Finish(7);
    Tap(finish->x2button);
    ad->shownWith.back()(AdsResultData(AdsResult::Skiped, "stub"));
    // A reward is granted one frame after the ad's report, so two frames are enough for a wrongly
    // granted one to show up in the balance.
    StepFrames(2);
    EXPECT_TRUE(Offered());
    EXPECT_EQ(Balance(), 0.0f);
    Tap(finish->noThanksButton);
    EXPECT_EQ(Balance(), 7.0f);
}

TEST_F(FinishedMenuTest, APlayWithoutPointsIsOfferedNoAdAndDoesNotUseUpTheOffer) {
    Finish(0);
    EXPECT_TRUE(Done()) << "doubling nothing is no reward";
    EXPECT_EQ(Balance(), 0.0f);
    EXPECT_EQ(FlyingCoins(), 0);
    EXPECT_EQ(finish->earnedCoinsText->text, "0");

    // The clock has not moved since the finish with 0 points. Had that one been recorded as an
    // offer, this one would be refused.
    Finish(3);
    EXPECT_TRUE(Offered()) << "the next play with coins is offered the ad";
}

TEST_F(FinishedMenuTest, TheX2ButtonPulsesOnlyWhileTheOfferIsShown) {
    Finish(5);
    const Engine::GameObject& x2 = finish->x2button->GetGameObject();
    std::vector<float> scales;
    for (int frame = 0; frame < 150; ++frame) { // two and a half pulses
        Step();
        // Sample i is taken after i + 1 frames: 29 is half a second in, 59 one second and 89 a
        // second and a half. The tolerance of 0.01 leaves room for the frame that Finish has
        // already run.
        scales.push_back(x2.GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(scales[29], 1.1f, 0.01f) << "out by +0.1 half way through a pulse";
    EXPECT_NEAR(scales[59], 1.0f, 0.01f) << "back at the end";
    EXPECT_NEAR(scales[89], 1.1f, 0.01f) << "the next pulse follows";
    Tap(finish->noThanksButton);
    // Longer than one pulse of a second, so a pulse under way at the tap has time to finish. The
    // tweens are counted here, and the scale is read a second later to show that it stays at rest.
    runner.StepSeconds(1.1, kFrame);
    const int running = world.Tweens().RunningCount();
    runner.StepSeconds(1.0, kFrame);
    EXPECT_EQ(x2.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(running, 0) << "the pulse ended with the offer (coins landed too)";
}

TEST_F(FinishedMenuTest, PlayAgainStartsTheSameLevelWithTheSameSettings) {
    // The last setting is the duration, one second, so the 1.1 s stepped next run past the end of
    // the play and the level play itself opens the finish screen.
    loader->LoadLevel(level, {2, 1.5f, 1.0f});
    runner.StepSeconds(1.1, kFrame);
    ASSERT_TRUE(finish->GetGameObject().ActiveSelf());
    Tap(finish->noThanksButton);
    Tap(finish->playButton);
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_FALSE(finish->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(finish->playButton)) << "closing hides the ways out";
    runner.StepSeconds(1.1, kFrame);
    EXPECT_TRUE(finish->GetGameObject().ActiveSelf()) << "the same one-second play ended again";
}

TEST_F(FinishedMenuTest, BackToStartReloadsTheSceneAndKeepsTheSingleInstances) {
    Finish(4);
    Tap(finish->noThanksButton);
    // A Ref turns false once its object is destroyed. Comparing raw pointers would prove less,
    // since a new object may get the old one's address.
    const Engine::Ref<FinishedMenu> old(finish);
    auto* currencyManager = Game::Mechanics::Economics::CurrencyManager::Instance();
    auto* mediator = Ads::GlobalAdsManager::Instance();
    Tap(finish->toMainButton);
    EXPECT_FALSE(old) << "the whole scene was built again";
    EXPECT_NE(finish, nullptr);
    // The rebuilt scene made a manager and a mediator of its own; the same addresses as before
    // show that the first ones stayed in charge.
    EXPECT_EQ(Game::Mechanics::Economics::CurrencyManager::Instance(), currencyManager);
    EXPECT_EQ(Ads::GlobalAdsManager::Instance(), mediator);
    EXPECT_EQ(Balance(), 4.0f);
    EXPECT_EQ(FinishedMenu::LastShowX2RewardDate(), clock.now) << "the offer's time lives on in memory";
    Step(); // the new scene's first frame
    Finish(4);
    EXPECT_TRUE(Done()) << "no offer a moment after the last one, even in a new scene";
}

TEST_F(FinishedMenuTest, EveryTapActsOnceHoweverOftenTheScreenWasOpened) {
    for (int finishes = 0; finishes < 3; ++finishes) {
        // 121 s is just over the limit, so each round gets an offer and goes through the same
        // buttons.
        clock.Advance(121.0);
        Finish(5);
        ASSERT_TRUE(Offered());
        EXPECT_EQ(finish->noThanksButton->onClick.AttachedCount(), 1);
        EXPECT_EQ(finish->watchReward->OnRewardAdComplete.HandlerCount(), 1);
        const float before = Balance();
        Tap(finish->noThanksButton);
        EXPECT_EQ(Balance(), before + 5.0f);
        EXPECT_EQ(finish->playButton->onClick.AttachedCount(), 1);
        EXPECT_EQ(finish->toMainButton->onClick.AttachedCount(), 1);
        // The counts of 0 below show that closing detaches the handlers. One left behind would
        // make the next round count 2 and credit the points twice.
        manager->OpenFinishMenu(); // screens switch: the finish screen closes first
        EXPECT_EQ(finish->noThanksButton->onClick.AttachedCount(), 0);
        EXPECT_EQ(finish->playButton->onClick.AttachedCount(), 0);
        EXPECT_FALSE(Shown(finish->playButton));
    }
    clock.Advance(121.0);
    Finish(5);
    // Three declined rounds of 5 have left 15 in the wallet, so the watched ad must bring it to
    // 25.
    const float before = Balance();
    WatchAd();
    EXPECT_EQ(Balance(), before + 10.0f) << "the doubled coins, credited once";
}

} // namespace
