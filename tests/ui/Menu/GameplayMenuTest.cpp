/*
 * Checks the gameplay screen's time label, timer bar, points and pause pop-up against a real level
 * play. Scene 0 holds that play, the gameplay screen with its pop-up, and a finish screen that
 * opens when a play ends. A test starts a play through the loader, raises catches on the
 * population manager, taps the pause controls and steps frames. The labels follow the level
 * manager's state at each frame, so the order of reading, stepping and comparing matters in these
 * tests.
 */
#include "ui/Menu/GameplayMenu.h"

#include "gameplay/CatchableObject.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/ui/EventSystem.h"
#include "tests/support/UiBuilder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "tests/ui/LevelPlayParts.h"
#include "tests/ui/Menu/support/FinishScreenParts.h"
#include "tests/ui/Menu/support/GameplayScreenParts.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/PopUps/PausePopUp.h"

#include <cmath>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace Game::Mechanics;
using namespace Game::UI::Menu;
using Game::UI::PopUps::PausePopUp;
using GamePlay::Level::GameLevelLoadManager;
using GamePlay::Level::LevelManager;

/// The gameplay screen over a real level play, with a finish screen to end on.
class GameplayMenuTest : public Testing::WorldFixture {
protected:
    // Written as an escape, the infinity sign does not depend on the encoding of this source file.
    static constexpr const char* kEndless = "\u221E";

    GameplayMenuTest() {
        world.AddScene([this](Engine::World& w) { Build(w); });
        world.LoadScene(0);
        Step();
    }

    // The level play is built first because the gameplay screen's parts need its level manager and
    // the finish screen's parts its loader. The pause pop-up is made along with the gameplay parts
    // and is fetched from the finished screen. Install needs both the manager and the loader, so
    // it closes the build.
    void Build(Engine::World& w) {
        Testing::UiBuilder build(w);
        w.CreateObject("events").AddComponent<Engine::UI::EventSystem>();
        const Testing::LevelPlayParts play = Testing::LevelPlayParts::Build(w, {mouseLevel});
        spawner = play.spawner;
        levelManager = play.levelManager;
        loader = play.loader;

        Engine::GameObject& screens = w.CreateObject("screens");
        manager = &screens.AddComponent<MenuManager>();
        Engine::GameObject& screen = build.Canvas("gameplay", &screens);
        gameplay = &screen.AddComponent<GameplayMenu>(Testing::GameplayScreenParts(build, screen, *levelManager));
        pausePopUp = gameplay->pausePopUp.Get();

        Engine::GameObject& finishScreen = build.Canvas("finish", &screens);
        finish = &finishScreen.AddComponent<FinishedMenu>(Testing::FinishScreenParts(build, finishScreen, *loader));
        manager->menus = {*gameplay, *finish};
        play.Install(w, *manager);
    }

    // A duration of 0 makes the play endless.
    void Play(float duration) { loader->LoadLevel(mouseLevel, {3, 1.0f, duration}); }
    /// Reports a catch the way the population manager does.
    void Catch() {
        // No touch and no frame are involved, so this works while the game is paused too. Each
        // call adds one point, but the label shows it only after the next step.
        auto& catchable = Make("catchable").AddComponent<GamePlay::CatchableObject>();
        catchable.Init(std::make_shared<Data::MovementSettings>(1.0f), std::make_shared<Data::CatchableSettings>(1));
        spawner->OnCatchableCaught.Raise(*spawner, catchable);
    }
    // Looks at the object's own switch and not at its parents, so a pop-up counts as closed only
    // when it was itself switched off.
    bool IsOpen(const Engine::Component& screen) const { return screen.GetGameObject().ActiveSelf(); }
    const std::string& TimeText() const { return gameplay->timeLeftText->text; }
    const std::string& PointsText() const { return gameplay->pointsText->text; }
    float Bar() const { return gameplay->timerSlider->Value(); }

    Data::GameLevelDataAsset mouseLevel = Testing::LevelNamed("mouse");

    GamePlay::CatchablesPopulationManager* spawner = nullptr;
    LevelManager* levelManager = nullptr;
    GameLevelLoadManager* loader = nullptr;
    MenuManager* manager = nullptr;
    GameplayMenu* gameplay = nullptr;
    PausePopUp* pausePopUp = nullptr;
    FinishedMenu* finish = nullptr;
    // The runner belongs to the base class and so exists before this member takes a reference to
    // it.
    Testing::UiDriver ui{runner};
};

TEST_F(GameplayMenuTest, AnEndlessPlayShowsInfinityAndAFullBarThroughout) {
    // A value the play would not set by itself, so the full bar below cannot be a leftover.
    gameplay->timerSlider->SetValue(0.3f);
    Play(0.0f);
    EXPECT_EQ(TimeText(), kEndless);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(PointsText(), "0");
    StepFrames(600);
    Catch();
    Step();
    EXPECT_EQ(TimeText(), kEndless);
    EXPECT_EQ(Bar(), 1.0f);
    EXPECT_EQ(PointsText(), "1");
    EXPECT_TRUE(IsOpen(*gameplay)) << "only a quit ends an endless play";
}

TEST_F(GameplayMenuTest, ATimedPlayShowsWholeSecondsCutTowardZeroAndTheBarAtTheTimeLeft) {
    // Starting the play already takes one frame of 1/60 s off the time: 60 becomes about 59.98,
    // and cutting the fraction gives 59 before the test has stepped at all.
    Play(60.0f);
    EXPECT_EQ(TimeText(), "59") << "the countdown's first step took this frame's delta";
    EXPECT_NEAR(Bar(), levelManager->TimeLeft() / 60.0f, 1e-6f);
    EXPECT_EQ(PointsText(), "0");

    // The labels are refreshed in the per-frame step, before the play's
    // countdown takes the frame's time: they show the time left as the frame began.
    std::set<std::string> shown;
    while (IsOpen(*gameplay)) {
        // Read before the step, because the labels written during that step show this value and
        // not the one left after it.
        const float before = levelManager->TimeLeft();
        Step(0.1f);
        // The frame that ends the play also closes the screen, so its labels are no longer
        // compared.
        if (!IsOpen(*gameplay)) {
            break;
        }
        EXPECT_EQ(TimeText(), std::to_string(static_cast<int>(before)));
        EXPECT_NEAR(Bar(), before / 60.0f, 1e-6f);
        // The same rule as above with a literal: at 4.9 s the label says 4, where rounding would
        // give 5.
        if (before > 4.0f && before < 5.0f) {
            EXPECT_EQ(TimeText(), "4");
        }
        shown.insert(TimeText());
    }
    // Steps of 0.1 s visit each whole second about ten times, so none can be skipped, and the set
    // keeps each text once.
    EXPECT_EQ(shown.size(), 60u) << "every second from 59 down to 0";
    EXPECT_TRUE(shown.count("0"));
    EXPECT_TRUE(IsOpen(*finish));
}

TEST_F(GameplayMenuTest, TimeBelowZeroShowsAnEmptyBar) {
    Play(1.0f);
    // From about 0.98 s the steps leave 0.68, 0.38, 0.08 and then -0.22, so the fourth one ends
    // the play below zero.
    StepFrames(4, 0.3f); // ends at -0.2 s left
    ASSERT_LT(levelManager->TimeLeft(), 0.0f);
    manager->OpenGameMenu(); // the screen over the ended play
    // No frame is stepped after opening, so the opening itself must fill in the labels. The bar
    // stops at 0, and cutting -0.22 toward zero gives 0.
    EXPECT_EQ(Bar(), 0.0f);
    EXPECT_EQ(TimeText(), "0");
}

TEST_F(GameplayMenuTest, WhilePausedTheClockStandsButTheLabelsAreRefreshed) {
    Play(30.0f);
    Step();
    ui.TapOn(*gameplay->pauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f);
    EXPECT_TRUE(IsOpen(*pausePopUp));
    Step(); // the frame of the tap had its time already
    // Taken after one fully paused frame. By then the label and the time left describe the same
    // moment, and neither may change in the 121 frames that follow.
    const float left = levelManager->TimeLeft();
    const std::string time = TimeText();
    const float bar = Bar();
    StepFrames(120);
    // A catch during the pause shows that the labels are still being refreshed, which an unchanged
    // time could not prove.
    Catch();
    Step();
    EXPECT_EQ(levelManager->TimeLeft(), left);
    EXPECT_EQ(TimeText(), time);
    EXPECT_EQ(Bar(), bar);
    EXPECT_EQ(PointsText(), "1");

    ui.TapOn(*pausePopUp->unpauseButton);
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(IsOpen(*pausePopUp));
    // Neither frame of the unpausing tap costs play time, so exactly these 0.5 s are missing
    // afterwards.
    Step(0.5f);
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), left - 0.5f) << "the play goes on from where it stood";
}

TEST_F(GameplayMenuTest, QuitEndsThePlayWithItsPointsAndTheClockRunning) {
    Play(0.0f);
    Catch();
    Catch();
    ui.TapOn(*gameplay->pauseButton);
    ui.TapOn(*pausePopUp->quitButton);
    EXPECT_TRUE(IsOpen(*finish));
    EXPECT_FALSE(IsOpen(*gameplay));
    EXPECT_FALSE(IsOpen(*pausePopUp));
    EXPECT_EQ(finish->CoinsEarned(), 2);
    // Pausing set the scale to 0. Left there, it would hold up the countdown of the next play.
    EXPECT_EQ(world.Time().TimeScale(), 1.0f);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    EXPECT_EQ(log.Count("EndLEvel"), 1);
}

TEST_F(GameplayMenuTest, AfterManyPlaysAndPausesEveryTapStillActsOnce) {
    for (int play = 1; play <= 4; ++play) {
        // Odd rounds are endless and even ones last 120 s, far more than the few frames used here,
        // so each round ends by quitting.
        Play(play % 2 ? 0.0f : 120.0f);
        for (int pause = 0; pause < 3; ++pause) {
            ui.TapOn(*gameplay->pauseButton);
            EXPECT_EQ(world.Time().TimeScale(), 0.0f);
            ui.TapOn(*pausePopUp->unpauseButton);
            EXPECT_EQ(world.Time().TimeScale(), 1.0f);
        }
        ui.TapOn(*gameplay->pauseButton);
        // Counted while the pop-up is open. A handler that survived an earlier pause or play would
        // make one of these 2.
        EXPECT_EQ(gameplay->pauseButton->onClick.AttachedCount(), 1);
        EXPECT_EQ(pausePopUp->OnUnpause.HandlerCount(), 1);
        EXPECT_EQ(pausePopUp->OnQuit.HandlerCount(), 1);
        EXPECT_EQ(pausePopUp->quitButton->onClick.AttachedCount(), 1);
        ui.TapOn(*pausePopUp->quitButton);
        // The log is not cleared between rounds, so one ending per play makes the count equal the
        // round's number.
        EXPECT_EQ(log.Count("EndLEvel"), play);
        EXPECT_TRUE(IsOpen(*finish));
        EXPECT_EQ(pausePopUp->OnQuit.HandlerCount(), 0);
    }
}

} // namespace
