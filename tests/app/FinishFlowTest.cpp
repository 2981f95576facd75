/*
 * Tests the end of a play in the authored scene, from the consent form through a scripted play to
 * the finish screen, where a test ad may double the coins. The fixture loads the scene once, and
 * its helpers drive it as a player would: they tap buttons by name and step frames. Each check
 * then compares what the player sees, such as labels and buttons, with what is kept in the wallet,
 * the play history and the preferences. Time matters throughout, because the ad countdown, the
 * loading of the next ad and the credit of the reward advance only as frames are stepped.
 */
#include "ads/AdMob/AdMobManager.h"
#include "ads/GlobalAdsManager.h"
#include "ads/UMPRequestManager.h"
#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/desktopads/DesktopConsentClient.h"
#include "platform/desktopads/TestAdOverlay.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/NumberCulture.h"
#include "platform/ui/Text.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/CurrencyDisplay.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

#include <string>
#include <vector>

namespace {

using namespace Game;
using Services::DesktopAds::DesktopConsentClient;
using UI::Menu::FinishedMenu;

/// The authored game scene, headless, with the desktop's own consent form
/// and test ads from the shipped settings: the first start of a player who
/// has never answered the consent form.
class FinishFlowTest : public Testing::WorldFixture {
protected:
    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

    // The members below are already built when this body runs, but no scene exists yet. The reset
    // and the preference come before LoadScene, so that the scene starts with them in place; with
    // the cat lock left on, the plain taps of these tests would not be enough. The component
    // lookups come last, because there is nothing to find before the load.
    FinishFlowTest() {
        FinishedMenu::ResetForTests();
        preferences.store.SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false"); // taps, not holds
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        finish = world.FindComponent<FinishedMenu>();
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    }

    // Looks the button up by name among those shown, so a tap on a hidden one fails the test
    // instead of passing unnoticed. A failed ASSERT returns from this helper only, and the calling
    // test goes on with its next line.
    void Tap(const std::string& button) {
        Engine::UI::Button* shown = Testing::UiDriver::ShownButton(world, button);
        ASSERT_NE(shown, nullptr) << button << " is not shown";
        ui.TapOn(*shown);
    }
    /// Answers the consent form of the first start and waits for the level choice.
    void AcceptConsentAndReachTheLevelChoice() {
        // One frame lets the start-up open the form. The splash then runs out beneath it, which is
        // why the level choice is already active before the form is accepted.
        Step();
        ASSERT_NE(adServices.Consent().Form(), nullptr) << "the consent form shows at the first start";
        Testing::StepPastTheSplash(runner);
        ASSERT_TRUE(world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>()->GetGameObject().ActiveSelf());
        Tap("Accept Button");
    }
    /// One short play in which the scripted paw catches what it can.
    int PlayToTheEnd() {
        // Four catchables for five seconds. The paw plays until the level stops, and one more
        // frame follows before the earned coins are read from the finish screen.
        loader->LoadLevel(loader->GameLevelDatas().front(), {4, 1.0f, 5.0f});
        Testing::PlayWithAPaw(runner, [this](int) { return level->IsLevelRunning(); });
        Step();
        return finish->CoinsEarned();
    }
    // Reads the wallet itself and not a label, so it changes at the moment of the credit, while
    // the label still counts up. The coins are whole numbers, which a float of this size holds
    // exactly, so the tests compare with plain equality.
    float Balance() const {
        return (*Mechanics::Economics::CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin]
            ->CurrencyValue();
    }
    /// The balance label of a screen.
    const Engine::UI::Text& BalanceLabel(const Engine::Component& screen) const {
        // The screen must have a currency display below it, since the result is dereferenced
        // without a check.
        return *screen.GetGameObject().GetComponentInChildren<UI::CurrencyDisplay>(true)->currencyAmountText;
    }
    // Counts the images named "Flying Coin" below the finish screen. The name is the only mark
    // that tells them from other images, so renaming the coins would make this return 0.
    int FlyingCoins() const {
        int coins = 0;
        for (const auto* image : finish->GetGameObject().GetComponentsInChildren<Engine::UI::Image>()) {
            coins += image->GetGameObject().Name() == "Flying Coin" ? 1 : 0;
        }
        return coins;
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings",
                                                {"en-US"},
                                                Engine::Headless::HeadlessServices::Device::Fake,
                                                Engine::Headless::HeadlessServices::AdNetworks::AsProvided};
    GameSettings settings = GameSettings::Load(kAssets);
    // Built from the world, the settings and the store, so it must stay declared after them:
    // members are built in the order of their declaration and destroyed in reverse.
    StandInAdServices adServices{world, settings, preferences.store};
    GameScene scene{LevelCatalogue::Load(kAssets), settings};
    Testing::UiDriver ui{runner};
    // These three are found once, after the first load. A test that goes back to the start must
    // look its components up again, as the one for the Home button does.
    FinishedMenu* finish = nullptr;
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
};

// With 3 points, for example, the balance stays 0 through the whole ad and then becomes 6, while
// the history gets a single entry with 6 coins and 3 catches. Doubling changes the coins and never
// the catches.
TEST_F(FinishFlowTest, APlayEndsTheTestAdIsWatchedThroughAndTheCoinsDoubleFlyAndCount) {
    AcceptConsentAndReachTheLevelChoice();
    EXPECT_EQ(preferences.store.GetString(DesktopConsentClient::kChoiceKey), "granted");
    const int points = PlayToTheEnd();
    ASSERT_GT(points, 0) << "the paw caught something";
    ASSERT_TRUE(finish->GetGameObject().ActiveSelf());
    ASSERT_TRUE(finish->x2button->GetGameObject().ActiveInHierarchy()) << "the first finish offers";
    EXPECT_TRUE(finish->x2button->interactable) << "the ad loaded during the play";
    // The points are not credited when the play ends: the wallet waits until the offer is
    // answered.
    EXPECT_EQ(Balance(), 0.0f);

    ui.TapOn(*finish->x2button);
    Step();
    const auto* testAd = world.FindComponent<Services::DesktopAds::TestAdOverlay>();
    ASSERT_NE(testAd, nullptr) << "the test ad is up";
    // The countdown starts at five seconds and one frame has passed, so a little less than 5 is
    // left. The 5.1 seconds stepped below then run just past its end.
    EXPECT_GT(testAd->SecondsLeft(), 4.9f);
    runner.StepSeconds(5.1, kFrame);
    EXPECT_EQ(Balance(), 0.0f) << "nothing until the ad is closed";
    Tap("Close Button");
    // Starts the list with the text shown before the reward arrives, so that each later text can
    // be compared with the last one seen.
    std::vector<std::string> counted{BalanceLabel(*finish).text};
    for (int frame = 0; frame < 3; ++frame) { // the reward reaches the button, which grants a frame later
        Step();
    }
    EXPECT_EQ(Balance(), 2.0f * static_cast<float>(points)) << "the wallet holds twice the points";
    EXPECT_EQ(finish->earnedCoinsText->text, std::to_string(2 * points));
    ASSERT_EQ(Mechanics::History::PlayHistory::Load().size(), 1u);
    EXPECT_EQ(Mechanics::History::PlayHistory::Load().back().coins, 2 * points) << "the history has the doubled coins";
    EXPECT_EQ(Mechanics::History::PlayHistory::Load().back().catches, points);
    EXPECT_GT(FlyingCoins(), 0) << "coins fly to the balance";
    // Only changes are recorded, so a label that stands still adds nothing. More than two entries
    // mean the old value, at least one value in between and the final one; a label that jumped
    // straight to the total would give just two.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        if (BalanceLabel(*finish).text != counted.back()) {
            counted.push_back(BalanceLabel(*finish).text);
        }
    }
    EXPECT_GT(counted.size(), 2u) << "the balance label counts up";
    EXPECT_EQ(counted.back(), Services::FormatNumber(2 * points, "N0", Services::NumberCulture{}));
    EXPECT_EQ(FlyingCoins(), 0) << "every coin landed";
    EXPECT_TRUE(Testing::UiDriver::ShownButton(world, "Play Again Button"));
    // The text after << is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// Follows two offers in one scene, the first declined after an ad cut short and the second
// accepted. With 3 points and then 4, the balance goes from 0 to 3 and ends at 3 + 2 * 4 = 11.
TEST_F(FinishFlowTest, AnAdClosedEarlySaysWhyKeepsTheOfferAndTheNextOfferShowsAFreshAd) {
    // In place before the first offer, so that both offers are timed by the same clock. Moving it
    // later passes the time between them without stepping a frame.
    Testing::FakeWallClock clock;
    AcceptConsentAndReachTheLevelChoice();
    const int points = PlayToTheEnd();
    ASSERT_GT(points, 0);
    ui.TapOn(*finish->x2button);
    runner.StepSeconds(3.1, kFrame);
    Tap("Close Button"); // before the countdown ended
    StepFrames(3);
    EXPECT_EQ(Balance(), 0.0f);
    const Engine::UI::Text* hint = nullptr;
    for (const auto* label : finish->GetGameObject().GetComponentsInChildren<Engine::UI::Text>(true)) {
        // Keeps the last label of that name and leaves the pointer null when there is none, which
        // the ASSERT below catches before it is used.
        hint = label->GetGameObject().Name() == "Not Watched Hint" ? label : hint;
    }
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->GetGameObject().ActiveInHierarchy());
    EXPECT_EQ(hint->text, "Only an ad watched to the end doubles your coins.");
    ASSERT_TRUE(Testing::UiDriver::ShownButton(world, "X2 Button")) << "the offer stays";

    ui.TapOn(*finish->x2button); // at once: the next ad is still loading
    EXPECT_FALSE(hint->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(finish->x2button->interactable) << "it waits for the next ad";
    EXPECT_EQ(world.FindComponent<Services::DesktopAds::TestAdOverlay>(), nullptr);
    // A little over a second is enough for the next ad to load. The button becomes usable by
    // itself, without another tap.
    runner.StepSeconds(1.1, kFrame);
    EXPECT_TRUE(finish->x2button->interactable);
    Tap("No Thanks Button");
    EXPECT_EQ(Balance(), static_cast<float>(points));

    clock.Advance(121.0); // the next offer, in the same scene
    const int again = PlayToTheEnd();
    ASSERT_TRUE(Testing::UiDriver::ShownButton(world, "X2 Button"));
    EXPECT_FALSE(hint->GetGameObject().ActiveInHierarchy());
    ui.TapOn(*finish->x2button);
    Step();
    ASSERT_NE(world.FindComponent<Services::DesktopAds::TestAdOverlay>(), nullptr) << "a fresh test ad is up";
    runner.StepSeconds(5.1, kFrame);
    Tap("Close Button");
    StepFrames(3);
    EXPECT_EQ(Balance(), static_cast<float>(points + 2 * again));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

// The O key opens the level choice only when no play is running and no offer is open. The first
// play has no paw and so earns nothing to double, and O works as soon as it ends. The second earns
// points, and O must wait for the answer to the offer.
TEST_F(FinishFlowTest, TheOKeyWaitsUntilThePlayIsOverAndItsCoinsAreIn) {
    AcceptConsentAndReachTheLevelChoice();
    const auto& choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>()->GetGameObject();
    // A key press is only seen by the game in the next frame, so the press and the step belong
    // together.
    const auto pressO = [this] {
        runner.Touches().PressKey(Engine::KeyCode::O);
        Step();
    };
    loader->LoadLevel(loader->GameLevelDatas().front(), {4, 1.0f, 5.0f});
    Step();
    pressO();
    EXPECT_TRUE(level->IsLevelRunning()) << "the play goes on";
    EXPECT_FALSE(choice.ActiveSelf());
    runner.StepSeconds(5.5, kFrame);
    EXPECT_TRUE(finish->GetGameObject().ActiveSelf()) << "and ends as ever";
    pressO();
    EXPECT_TRUE(choice.ActiveSelf()) << "once the play is over";

    const int points = PlayToTheEnd();
    ASSERT_GT(points, 0);
    ASSERT_TRUE(Testing::UiDriver::ShownButton(world, "X2 Button"));
    pressO();
    EXPECT_TRUE(finish->GetGameObject().ActiveSelf()) << "the offer waits for its answer";
    EXPECT_FALSE(choice.ActiveSelf());
    Tap("No Thanks Button");
    EXPECT_EQ(Balance(), static_cast<float>(points));
    pressO();
    EXPECT_TRUE(choice.ActiveSelf());
}

TEST_F(FinishFlowTest, BackToStartRunsTheStartUpAgainWithoutTheFormAndWithTheNetworksKept) {
    AcceptConsentAndReachTheLevelChoice();
    PlayToTheEnd();
    Tap("No Thanks Button");
    // Taken after the offer is declined, because only then are the coins of the play in the
    // wallet.
    const float balance = Balance();
    auto* mediator = Ads::GlobalAdsManager::Instance();
    Tap("Home Button");
    Step();
    EXPECT_TRUE(world.FindComponent<UI::Menu::SplashScreenMenu>()->GetGameObject().ActiveSelf());
    EXPECT_EQ(adServices.Consent().Form(), nullptr) << "answered once, never asked again";
    // The same address after the restart shows that the mediator outlived the first scene and was
    // not replaced by a second one.
    EXPECT_EQ(Ads::GlobalAdsManager::Instance(), mediator);
    runner.StepSeconds(4.0, kFrame);
    EXPECT_EQ(log.Count("AdmobManager Init"), 1) << "the networks started once in the run";
    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    ASSERT_TRUE(choice->GetGameObject().ActiveSelf());
    // The label is compared with plain digits, which holds as long as the balance is below 1,000
    // and needs no group separator.
    EXPECT_EQ(BalanceLabel(*choice).text, std::to_string(static_cast<int>(balance)));
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(FinishFlowTest, TheMediatorKeepsBothNetworksBelowItAndTheConsentManagerStaysWithTheScene) {
    const Ads::GlobalAdsManager* mediator = Ads::GlobalAdsManager::Instance();
    ASSERT_NE(mediator, nullptr);
    ASSERT_EQ(mediator->allAdsManagers.size(), 2u);
    EXPECT_EQ(mediator->defaultAdsManager.Get(), mediator->allAdsManagers.front().Get());
    EXPECT_NE(dynamic_cast<Ads::AdMob::AdMobManager*>(mediator->defaultAdsManager.Get()), nullptr);
    for (const auto& network : mediator->allAdsManagers) {
        // Being below the mediator is what carries the networks along with it from one load to the
        // next. The consent manager is checked for the opposite: it is neither a child of the
        // mediator nor kept by itself, so it goes with its scene.
        EXPECT_TRUE(network->GetTransform().IsChildOf(mediator->GetTransform()));
        EXPECT_TRUE(network->GetGameCoinsRewardAd());
    }
    const Ads::UMPRequestManager* consent = mediator->uMPRequestManager.Get();
    ASSERT_NE(consent, nullptr);
    EXPECT_FALSE(consent->GetTransform().IsChildOf(mediator->GetTransform()));
    EXPECT_FALSE(consent->GetGameObject().IsKeptAcrossLoads()) << "a new one asks at every load";
}

TEST_F(FinishFlowTest, ThePrivacyChoicesLinkReopensTheConsentForm) {
    AcceptConsentAndReachTheLevelChoice();
    // This frame lets the accepted form go away. Without the check that it is gone, the form found
    // after the tap on the link could still be the first one.
    Step();
    EXPECT_EQ(adServices.Consent().Form(), nullptr);
    Tap("Privacy Choices");
    ASSERT_NE(adServices.Consent().Form(), nullptr);
    Tap("Decline Button");
    // The second answer replaces the "granted" stored by the first, under the same key.
    EXPECT_EQ(preferences.store.GetString(DesktopConsentClient::kChoiceKey), "denied");
}

} // namespace
