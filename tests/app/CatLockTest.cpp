/*
 * Plays the authored scene by touch and checks what the cat lock lets through while a play runs:
 * taps only hint, holds of two seconds act, and keys and the window's close button are held back.
 * The constructor loads the scene and steps past the splash; Play then starts a level and earns
 * points, which the finish and the crediting depend on. Pausing is read from the time scale, 1
 * while running and 0 while paused. The last tests go through the desktop quit gate, which has to
 * settle a running play before the game ends.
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
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/PlayGuard.h"

#include <string>

namespace {

using namespace Game;
using Engine::UI::Button;
using Engine::UI::HoldToActivate;
using Way = Engine::Sdl::QuitGate::Way;

/// The authored game scene with the cat lock as it comes: on.
class CatLockTest : public Testing::WorldFixture {
protected:
    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;

    CatLockTest() {
        // Called on the class before the scene is built, so that what an earlier test left there
        // does not reach this one.
        UI::Menu::FinishedMenu::ResetForTests();
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        gameplay = world.FindComponent<UI::Menu::GameplayMenu>();
        finish = world.FindComponent<UI::Menu::FinishedMenu>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        guard = world.FindComponent<UI::PlayGuard>();
        Testing::StepPastTheSplash(runner);
    }

    /// An endless play in which the paw has caught something.
    void Play() {
        loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 0.0f});
        Testing::PlayWithAPaw(runner, [](int frame) { return frame < 300; });
        Step();
        // The tests of the finish and of the crediting need points: with none, a balance that was
        // not credited would look the same as one that was.
        ASSERT_GT(level->EarnedPoints(), 0);
    }
    // Null when no button of that name is shown, so a caller checks the result before touching it.
    Button* Shown(const std::string& name) const { return Testing::UiDriver::ShownButton(world, name); }
    /// A finger held on the button for `seconds`, then lifted; it comes a
    /// moment after whatever touched the screen before (a finger that comes
    /// down with others does not count as a hold).
    void Hold(const Button& button, double seconds) {
        runner.StepSeconds(0.2, kFrame);
        runner.Touches().Press(0, Testing::UiDriver::CenterOf(button));
        // The finger stays down for the whole of this time, so a test passes slightly more than
        // two seconds for a hold that should act and less for one that should not.
        runner.StepSeconds(seconds, kFrame);
        runner.Touches().Release(0);
        Step();
    }
    bool HintShown(const Button& button) const {
        // Expects a HoldToActivate on the button's own object; a button without one cannot be
        // asked.
        return button.GetGameObject().GetComponent<HoldToActivate>()->IsShowingHint();
    }
    float Balance() const {
        return (*Mechanics::Economics::CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin]
            ->CurrencyValue();
    }

    // Members are built in the order of declaration, so the preferences and services are in place
    // before the scene and its settings are loaded.
    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    GameScene scene{LevelCatalogue::Load(kAssets), GameSettings::Load(kAssets)};
    Testing::UiDriver ui{runner};
    // Not owned: these point into the scene that the constructor loaded, and are looked up once
    // there.
    UI::Menu::GameplayMenu* gameplay = nullptr;
    UI::Menu::FinishedMenu* finish = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    UI::PlayGuard* guard = nullptr;
};

TEST_F(CatLockTest, EveryButtonOfThePlayAndItsFinishTakesAHoldOfTwoSecondsWhereATapOnlyShowsAHint) {
    ASSERT_TRUE(UI::CatLock::IsOn()) << "on unless the owner says otherwise";
    Play();
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "a tap does not pause";
    EXPECT_TRUE(HintShown(*gameplay->pauseButton));
    Hold(*gameplay->pauseButton, 1.5);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f) << "nor does a hold too short";
    Hold(*gameplay->pauseButton, 2.1);
    // Fatal, because the quit button used next sits on the pause pop-up.
    ASSERT_EQ(world.Time().TimeScale(), 0.0f) << "two seconds pause";

    Button& quit = *gameplay->pausePopUp->quitButton;
    ui.TapOn(quit);
    EXPECT_TRUE(level->IsLevelRunning()) << "a tap on quit does nothing";
    // The time scale is 0 here, so the hold has to be timed by a clock that does not stand still
    // with the game.
    Hold(quit, 2.1);
    ASSERT_FALSE(level->IsLevelRunning());
    ASSERT_TRUE(finish->GetGameObject().ActiveInHierarchy());

    for (const char* name : {"No Thanks Button", "X2 Button"}) {
        Button* button = Shown(name);
        ASSERT_NE(button, nullptr) << name;
        ui.TapOn(*button);
        // Looked up again by name, since a button that had acted would no longer be shown.
        EXPECT_NE(Shown(name), nullptr) << name << ": a tap does nothing";
    }
    Button* decline = Shown("No Thanks Button");
    // Declining closes the offer, and the button for another play takes its place.
    Hold(*decline, 2.1);
    EXPECT_EQ(Shown("No Thanks Button"), nullptr);
    ASSERT_NE(Shown("Play Again Button"), nullptr);
    ui.TapOn(*Shown("Play Again Button"));
    EXPECT_FALSE(level->IsLevelRunning());
    Hold(*Shown("Play Again Button"), 2.1);
    EXPECT_TRUE(level->IsLevelRunning()) << "held: a new play";
}

TEST_F(CatLockTest, SwitchedOffInTheSettingsPopUpATapActsAtOnceAgain) {
    auto* choice = world.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    Step();
    // No play is running yet, so a plain tap on the banner works even with the lock on. It opens
    // the settings pop-up that holds the switch.
    ui.TapOn(*choice->SpawnedLevelBanners().front()->bannerButton);
    Engine::UI::Toggle* lock = Testing::UiDriver::ShownToggle(world, "Cat Lock Switch");
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(lock->IsOn());
    ui.TapOn(*lock);
    // The choice is stored as text at once, before the pop-up is submitted.
    EXPECT_EQ(preferences.store.GetString(UI::CatLock::CAT_LOCK_STATE_KEY), "false");
    ui.TapOn(*choice->levelSettingsPopUp->submitButton);
    ASSERT_TRUE(level->IsLevelRunning());
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f) << "a tap pauses";
    EXPECT_FALSE(guard->Locked());
}

TEST_F(CatLockTest, DuringALockedPlayKeysAreDroppedAndClosingTheWindowAsksWithAHeldConfirmation) {
    DesktopQuitGate gate(world);
    EXPECT_TRUE(gate.KeysReachTheGame()) << "the level choice is the owner's";
    EXPECT_TRUE(gate.MayQuit(Way::CloseButton));
    Play();
    EXPECT_FALSE(gate.KeysReachTheGame());
    // Ctrl+Q passes even during a locked play. It is tried before the close button, which is the
    // one that brings up the confirmation.
    EXPECT_TRUE(gate.MayQuit(Way::CtrlQ));
    EXPECT_FALSE(gate.MayQuit(Way::CloseButton));
    ASSERT_TRUE(guard->confirmation->IsShown());
    EXPECT_EQ(world.Time().TimeScale(), 0.0f) << "the play stands still while the owner decides";

    Button& keep = *guard->confirmation->keepPlayingButton;
    ui.TapOn(keep);
    EXPECT_TRUE(guard->confirmation->IsShown()) << "a tap does nothing";
    Hold(keep, 2.1);
    EXPECT_FALSE(guard->confirmation->IsShown());
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    // Choosing to keep playing must leave no wish to quit behind, or the game would still end
    // later.
    EXPECT_FALSE(gate.WantsToQuit());

    // Closing the window again asks anew. MayQuit still refuses, and the held quit button then
    // reports its answer through WantsToQuit.
    EXPECT_FALSE(gate.MayQuit(Way::CloseButton));
    Hold(*guard->confirmation->quitButton, 2.1);
    EXPECT_TRUE(gate.WantsToQuit());
}

TEST_F(CatLockTest, HoweverTheGameEndsThePlaysPointsAreCreditedFirstWithoutTheOffer) {
    Play();
    // Read before Settle ends the play, to compare with both the balance and the history.
    const int points = level->EarnedPoints();
    DesktopQuitGate gate(world);
    gate.Settle();
    EXPECT_FALSE(level->IsLevelRunning());
    // Equal to the points alone, which relies on the balance starting at zero.
    EXPECT_EQ(Balance(), static_cast<float>(points)) << "a finish without the x2 offer";
    EXPECT_EQ(Shown("X2 Button"), nullptr);
    EXPECT_EQ(Mechanics::History::PlayHistory::Load().back().coins, points);
    // No play is running any more, so a second call must add nothing: 7 points stay 7 and do not
    // become 14.
    gate.Settle();
    EXPECT_EQ(Balance(), static_cast<float>(points)) << "once";
}

} // namespace
