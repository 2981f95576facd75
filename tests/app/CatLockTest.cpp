/*
 * Plays the authored game scene headless, with simulated touches, and checks which touches a
 * locked play accepts. The fixture builds the scene, finds its components and steps past the
 * splash, so each test starts on the level choice. Play then starts a level, while Hold and Answer
 * stand for the two halves of an owner's action: a long press, then the dots of the gate. What
 * came of it is read mostly from the time scale, 0 while the play stands still and 1 while it
 * runs, and from which buttons are shown. Time moves only when the runner is stepped, so each wait
 * is simulated.
 */
#include "ui/CatLock.h"

#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopQuitGate.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/HoldToActivate.h"
#include "platform/ui/Image.h"
#include "platform/ui/OwnerGate.h"
#include "platform/ui/Text.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/PlayGuard.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Game;
using Engine::UI::Button;
using Engine::UI::HoldToActivate;
using Way = Engine::Sdl::QuitGate::Way;

/// The authored game scene with the cat lock as it comes: on.
class CatLockTest : public Testing::WorldFixture {
protected:
    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

    // The components can be looked up only after LoadScene, because the scene callback is what
    // builds them. The finish menu is reset before that, so that nothing an earlier test left in
    // it reaches this scene.
    CatLockTest() {
        UI::Menu::FinishedMenu::ResetForTests();
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        gameplay = world.FindComponent<UI::Menu::GameplayMenu>();
        finish = world.FindComponent<UI::Menu::FinishedMenu>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        guard = world.FindComponent<UI::PlayGuard>();
        ownerGate = world.FindComponent<Engine::UI::OwnerGate>();
        Testing::StepPastTheSplash(runner);
    }

    /// An endless play in which the paw has caught something.
    void Play() {
        // The last of the three values sets the play's length: 0 gives a play with no end of its
        // own, while the key test below passes 30 and sees the play finish by itself.
        loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
        Testing::PlayWithAPaw(runner, [](int frame) { return frame < 300; });
        Step();
        // Points are a precondition for the tests that go on to the finish and the balance. An
        // ASSERT leaves only the function it stands in, and that function must return void, as the
        // helpers here do.
        ASSERT_GT(level->EarnedPoints(), 0);
    }
    // Searches by name at each call, so the same name can be checked before and after a touch.
    // Null means that no such button is on screen, which several tests expect.
    Button* Shown(const std::string& name) const { return Testing::UiDriver::ShownButton(world, name); }
    /// A finger held on the button for `seconds`, then lifted; it comes a
    /// moment after whatever touched the screen before (a finger that comes
    /// down with others does not count as a hold).
    void Hold(const Button& button, double seconds) {
        runner.StepSeconds(0.2, kFrame);
        runner.Touches().Press(0, Testing::UiDriver::CenterOf(button));
        runner.StepSeconds(seconds, kFrame);
        runner.Touches().Release(0);
        // One more step lets the scene handle the lifted finger before the caller looks at the
        // result.
        Step();
    }
    /// The owner's answer to the gate: its dots tapped in turn, one finger.
    void Answer() {
        // The gate has to be asking already, since its dots are looked up among what is shown.
        // They are tapped in rising order, 1 to 3, with a short pause after each.
        ASSERT_TRUE(ownerGate->IsAsking());
        for (int number = 1; number <= 3; ++number) {
            const auto* dot = Testing::UiDriver::Shown<Engine::UI::Image>(world, "Gate Dot " + std::to_string(number));
            ASSERT_NE(dot, nullptr) << number;
            ui.TapOn(*dot, 1);
            runner.StepSeconds(0.2, kFrame);
        }
    }
    /// What an owner does to go on: hold the button, then answer.
    void HoldAndAnswer(const Button& button) {
        // 2.1 seconds is long enough for a held button to react, while the first test shows that
        // 1.5 is not.
        Hold(button, 2.1);
        Answer();
    }
    // Only for buttons that carry a HoldToActivate on their own object; the component is used
    // without a null check.
    bool HintShown(const Button& button) const {
        return button.GetGameObject().GetComponent<HoldToActivate>()->IsShowingHint();
    }
    // Reads the coins through the manager's global instance, so the scene must be loaded first.
    float Balance() const {
        return (*Mechanics::Economics::CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin]
            ->CurrencyValue();
    }

    // Members are constructed in this order and destroyed in reverse: the preferences and the
    // services are in place before the game scene, and all of them before the constructor body
    // builds the world from it.
    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    Testing::UiDriver ui{runner};
    // The pointers from here on are only borrowed: the components belong to the loaded scene and
    // are valid as long as it is.
    UI::Menu::GameplayMenu* gameplay = nullptr;
    UI::Menu::FinishedMenu* finish = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    UI::PlayGuard* guard = nullptr;
    Engine::UI::OwnerGate* ownerGate = nullptr;
};

// One long session in which each step starts from the state the last one left: pause, resume,
// pause again, quit, decline the offer, play again. At each exit the weaker touches are tried
// first, so a button that gave way too early would fail before the full answer is given.
TEST_F(CatLockTest, EveryWayOutOfThePlayTakesAHoldAndTheOwnersAnswerWhereATapOnlyShowsAHint) {
    ASSERT_TRUE(UI::CatLock::IsOn()) << "on unless the owner says otherwise";
    Play();
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "a tap does not pause";
    EXPECT_TRUE(HintShown(*gameplay->pauseButton));
    Hold(*gameplay->pauseButton, 1.5);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "nor does a hold too short";
    EXPECT_FALSE(ownerGate->IsAsking());
    Hold(*gameplay->pauseButton, 2.1);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "nor a hold alone: a paw lying on the button";
    EXPECT_TRUE(ownerGate->IsAsking()) << "the dots ask for the owner, the play going on";
    Answer();
    ASSERT_EQ(world.Time().TimeScale(), 0.0f) << "held and answered: paused";

    Button& resume = *gameplay->pausePopUp->unpauseButton;
    Hold(resume, 2.1);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "back to the play takes a hold and no answer";
    // The resume above set the play going again, so the pause has to be earned anew to reach its
    // quit button.
    HoldAndAnswer(*gameplay->pauseButton);
    Button& quit = *gameplay->pausePopUp->quitButton;
    ui.TapOn(quit);
    Hold(quit, 2.1);
    EXPECT_TRUE(level->IsLevelRunning()) << "neither a tap nor a hold alone quits";
    Answer();
    ASSERT_FALSE(level->IsLevelRunning());
    ASSERT_TRUE(finish->GetGameObject().ActiveInHierarchy());

    for (const char* name : {"No Thanks Button", "X2 Button"}) {
        Button* button = Shown(name);
        ASSERT_NE(button, nullptr) << name;
        ui.TapOn(*button);
        EXPECT_NE(Shown(name), nullptr) << name << ": a tap does nothing";
        Hold(*button, 2.1);
        // Drops the question the hold has raised without answering it, so the next button is tried
        // with no gate open.
        ownerGate->Dismiss();
        EXPECT_NE(Shown(name), nullptr) << name << ": nor a hold alone";
    }
    // Declining for real closes the offer, and only then are the Home and Play Again buttons
    // expected.
    HoldAndAnswer(*Shown("No Thanks Button"));
    EXPECT_EQ(Shown("No Thanks Button"), nullptr);
    for (const char* name : {"Home Button", "Play Again Button"}) {
        ASSERT_NE(Shown(name), nullptr) << name;
        ui.TapOn(*Shown(name));
        Hold(*Shown(name), 2.1);
        ownerGate->Dismiss();
        EXPECT_NE(Shown(name), nullptr) << name << ": neither a tap nor a hold alone leaves";
    }
    HoldAndAnswer(*Shown("Play Again Button"));
    EXPECT_TRUE(level->IsLevelRunning()) << "held and answered: a new play";
}

TEST_F(CatLockTest, OnlyTheRoundIconOfAHeldButtonTakesTheFingerNotItsSquareOrItsCaption) {
    Play();
    Button& pause = *gameplay->pauseButton;
    const Engine::Rect square = Testing::UiDriver::RectOf(pause.GetGameObject());
    // Holds a finger at any point and tells whether that made the gate ask. The answer is read
    // before Dismiss, which ends the question and leaves the next call a fresh start.
    const auto holdAt = [&](Engine::Vector2 at) {
        runner.StepSeconds(0.2, kFrame);
        runner.Touches().Press(0, at);
        runner.StepSeconds(2.1, kFrame);
        runner.Touches().Release(0);
        Step();
        const bool asked = ownerGate->IsAsking();
        ownerGate->Dismiss();
        return asked;
    };
    // Four units in from the corner is still within the button's rectangle, so a refusal here
    // shows that the rectangle is not what decides. The same hold at the centre must succeed, or
    // the refusal would prove nothing.
    EXPECT_FALSE(holdAt({square.x + 4, square.y + 4})) << "a paw resting on the corner of its square";
    EXPECT_TRUE(holdAt(Testing::UiDriver::CenterOf(pause)));

    HoldAndAnswer(pause);
    Button& quit = *gameplay->pausePopUp->quitButton;
    const Engine::GameObject* caption = nullptr;
    // Looks through the direct children only and keeps the one named Caption; the assertion below
    // catches a renamed or moved caption.
    for (const Engine::Transform* child : quit.GetGameObject().GetTransform().Children()) {
        caption = child->GetGameObject().Name() == "Caption" ? &child->GetGameObject() : caption;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_FALSE(holdAt(Testing::UiDriver::CenterOf(*caption->GetComponent<Engine::UI::Text>())))
        << "nor one on its caption";
}

// Both pop-ups run through the same steps within one play, so the second case also relies on the
// first having handed back a running play. With 5 seconds set, 3 pass and 2 are left; 4 more under
// the open gate must not count, though 3 + 4 is past the limit; after the dismissal 2.1 seconds
// use up the rest.
TEST_F(CatLockTest, APopUpThatStopsThePlayGivesWayByItselfWhenNoOwnerAnswersCountingDownTheOwnersTime) {
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> shown;
    };
    DesktopQuitGate quitGate(world);
    const std::vector<Case> cases = {
        {"the pause", [&] { HoldAndAnswer(*gameplay->pauseButton); },
         [&] { return gameplay->pausePopUp->GetGameObject().ActiveSelf(); }},
        {"the close confirmation", [&] { quitGate.MayQuit(Way::CloseButton); },
         [&] { return guard->confirmation->IsShown(); }},
    };
    // Saved before the play starts and before either pop-up opens, so both count down from 5.
    UI::CatLock::SavePauseSeconds(5); // the owner's choice: the shortest
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        ASSERT_TRUE(c.shown());
        ASSERT_EQ(world.Time().TimeScale(), 0.0f);
        const auto* countdown = Testing::UiDriver::Shown<Engine::UI::Text>(world, "Countdown");
        ASSERT_NE(countdown, nullptr);
        runner.StepSeconds(3.0, kFrame);
        // The leading space matters: without it a text such as 12 s would match as well.
        EXPECT_NE(countdown->text.find(" 2 s"), std::string::npos) << countdown->text;
        EXPECT_TRUE(c.shown()) << "not yet";
        // Takes whichever of the two names is on screen, so that one set of steps serves both
        // pop-ups.
        Button* quit = Shown("Quit Button") ? Shown("Quit Button") : Shown("Quit Game Button");
        ASSERT_NE(quit, nullptr);
        // Asks directly instead of holding the button, which would take 2.1 seconds and spoil the
        // count.
        ownerGate->Ask(*quit);
        runner.StepSeconds(4.0, kFrame);
        EXPECT_TRUE(c.shown()) << "the time stands while an owner answers the gate";
        ownerGate->Dismiss();
        runner.StepSeconds(2.1, kFrame);
        EXPECT_FALSE(c.shown());
        EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "the play goes on";
        EXPECT_TRUE(level->IsLevelRunning());
        // Running out of time counts as staying, so a close request nobody confirms does not end
        // the game.
        EXPECT_FALSE(quitGate.WantsToQuit());
    }
}

TEST_F(CatLockTest, SwitchedOffInTheSettingsPopUpATapActsAtOnceAgain) {
    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    Step();
    ui.TapOn(*choice->SpawnedLevelBanners().front()->bannerButton);
    Engine::UI::Toggle* lock = Testing::UiDriver::ShownToggle(world, "Cat Lock Switch");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsOn());
    ui.TapOn(*lock);
    // Checked before the submit button is tapped: the switch saves its state at once, not when the
    // pop-up is submitted.
    EXPECT_EQ(preferences.store.GetString(UI::CatLock::CAT_LOCK_STATE_KEY), "false");
    ui.TapOn(*choice->levelSettingsPopUp->submitButton);
    ASSERT_TRUE(level->IsLevelRunning());
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f) << "a tap pauses";
    EXPECT_FALSE(guard->Locked());
    // One second past the longest pause that can be chosen, so no setting could explain a pause
    // that is still standing.
    runner.StepSeconds(UI::CatLock::kLongestPauseSeconds + 1.0, kFrame);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f) << "and the pause is the owner's for as long as it likes";
}

// MayQuit does more than answer: refusing the close button during a locked play also opens the
// confirmation and stops time. Ctrl+Q is let through even then, and is asked first, while no
// confirmation is open yet.
TEST_F(CatLockTest, DuringALockedPlayKeysAreDroppedAndClosingTheWindowAsksWithAHeldConfirmation) {
    DesktopQuitGate gate(world);
    EXPECT_TRUE(gate.KeysReachTheGame()) << "the level choice is the owner's";
    EXPECT_TRUE(gate.MayQuit(Way::CloseButton));
    Play();
    EXPECT_FALSE(gate.KeysReachTheGame());
    EXPECT_TRUE(gate.MayQuit(Way::CtrlQ));
    EXPECT_FALSE(gate.MayQuit(Way::CloseButton));
    ASSERT_TRUE(guard->confirmation->IsShown());
    EXPECT_EQ(world.Time().TimeScale(), 0.0f) << "the play stands still while the owner decides";

    Button& keep = *guard->confirmation->keepPlayingButton;
    ui.TapOn(keep);
    EXPECT_TRUE(guard->confirmation->IsShown()) << "a tap does nothing";
    // Staying takes only the hold, while quitting below also needs the gate's answer.
    Hold(keep, 2.1);
    EXPECT_FALSE(guard->confirmation->IsShown());
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(gate.WantsToQuit());

    // The first confirmation was closed by the hold, so the window has to be closed again to bring
    // up a new one.
    EXPECT_FALSE(gate.MayQuit(Way::CloseButton));
    Hold(*guard->confirmation->quitButton, 2.1);
    EXPECT_FALSE(gate.WantsToQuit()) << "a hold alone does not quit";
    Answer();
    EXPECT_TRUE(gate.WantsToQuit());
}

TEST_F(CatLockTest, KeysDoNothingOnEveryScreenTheCatReachesWhileTheOwnersScreensKeepThem) {
    DesktopQuitGate quitGate(world);
    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    Step();
    // The label names the screen in a failure, as the same check runs on each of them.
    const auto keys = [&](const char* where, bool reach) { EXPECT_EQ(quitGate.KeysReachTheGame(), reach) << where; };
    keys("the level choice", true);
    ui.TapOn(*choice->historyButton);
    keys("the history", true);
    ui.TapOn(*Shown("Back Button"));
    ui.TapOn(*choice->signInButton);
    keys("the sign-in screen", true);
    ui.TapOn(*Shown("Close Button"));
    ui.TapOn(*choice->SpawnedLevelBanners().front()->bannerButton);
    keys("the settings pop-up", true);
    ui.TapOn(*choice->levelSettingsPopUp->closeButton);

    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 30.0f});
    Step();
    keys("the play", false);
    HoldAndAnswer(*gameplay->pauseButton);
    keys("its pause", false);
    Hold(*gameplay->pausePopUp->unpauseButton, 2.1);
    // The paw plays for as long as the level runs, so the loop ends only through the play's own 30
    // seconds.
    Testing::PlayWithAPaw(runner, [this](int) { return level->IsLevelRunning(); });
    ASSERT_NE(Shown("X2 Button"), nullptr) << "the timed play ended by itself, with the offer";
    keys("its finish, the offer open", false);
    HoldAndAnswer(*Shown("No Thanks Button"));
    keys("its finish, done", false);
    runner.StepSeconds(120.0, kFrame);
    EXPECT_TRUE(finish->GetGameObject().ActiveInHierarchy()) << "left alone, it stays";
    HoldAndAnswer(*Shown("Home Button"));
    // Going home leads through the splash again, which must pass before the level choice is back.
    Testing::StepPastTheSplash(runner);
    keys("the level choice again", true);
}

// Settle finishes a running play and credits it, and a second call must change nothing. The
// balance is compared with the points themselves, so it also relies on an empty purse at the
// start: with 7 points it must read 7 after both calls, not 14.
TEST_F(CatLockTest, HoweverTheGameEndsThePlaysPointsAreCreditedFirstWithoutTheOffer) {
    Play();
    // Read while the play still runs, so the expected sum does not depend on what finishing does
    // to the level.
    const int points = level->EarnedPoints();
    DesktopQuitGate gate(world);
    gate.Settle();
    EXPECT_FALSE(level->IsLevelRunning());
    EXPECT_EQ(Balance(), static_cast<float>(points)) << "a finish without the x2 offer";
    EXPECT_EQ(Shown("X2 Button"), nullptr);
    EXPECT_EQ(Mechanics::History::PlayHistory::Load().back().coins, points);
    gate.Settle();
    EXPECT_EQ(Balance(), static_cast<float>(points)) << "once";
}

} // namespace
