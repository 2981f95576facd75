/*
 * Plays levels from loading to the finish screen and checks the countdown, the points, the pause
 * and the record kept of a play. The loader starts a play on the level manager, which listens to
 * the spawner's catch event, counts time frame by frame and asks the screens to open. Here the
 * screens are a recorder bound through the installer, and the scene holds no pools, so Catch
 * raises the event itself. In the settings given to LoadLevel the last number is the length in
 * seconds, and 0 means an endless play.
 */
#include "gameplay/Level/LevelManager.h"

#include "economy/History/PendingPlay.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/Data/GameLevelSettings.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/ILevelScreens.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Container.h"
#include "platform/engine/Installer.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"

#include <memory>
#include <vector>

namespace {

using namespace Game::Mechanics;
using GamePlay::CatchableObject;
using GamePlay::CatchablesPopulationManager;
using GamePlay::GamePlaceManager;
using GamePlay::Level::GameLevelLoadManager;
using GamePlay::Level::ILevelScreens;
using GamePlay::Level::LevelManager;

/// The screens as the level play sees them, recording what it asked for.
class RecordingScreens final : public Engine::Component, public ILevelScreens {
public:
    struct Opening {
        bool finish;
        int coins;
        bool playRunning;
    };
    std::vector<Opening> openings;
    Engine::Ref<LevelManager> levelManager;

    // IsLevelRunning is read at the moment of the call, which is what lets the tests tell whether
    // the play had begun or ended before its screen opened.
    void OpenGameScreen() override { openings.push_back({false, 0, levelManager->IsLevelRunning()}); }
    void OpenFinishScreen(int coins) override { openings.push_back({true, coins, levelManager->IsLevelRunning()}); }
    int FinishCount() const {
        return static_cast<int>(std::count_if(openings.begin(), openings.end(), [](auto& o) { return o.finish; }));
    }
};

class LevelInstaller final : public Engine::Installer {
public:
    Engine::Ref<RecordingScreens> screens;
    Engine::Ref<GamePlaceManager> field;
    void InstallBindings(Engine::Container& container) override {
        // Bound under the interface, so whoever asks for ILevelScreens gets the recorder without
        // knowing its type. BuildScene fills in both references.
        container.BindInstance<ILevelScreens>(*screens);
        container.BindInstance(*field);
    }
};

class LevelPlayTest : public Testing::WorldFixture {
protected:
    // The components are looked up after LoadScene, since BuildScene creates them. Members
    // declared further down, such as mouseLevel, are already initialized when this body runs, so
    // BuildScene can use them.
    LevelPlayTest() {
        world.AddScene([this](Engine::World& w) { BuildScene(w); });
        world.LoadScene(0);
        screens = world.FindComponent<RecordingScreens>();
        levelManager = world.FindComponent<LevelManager>();
        loader = world.FindComponent<GameLevelLoadManager>();
        spawner = world.FindComponent<CatchablesPopulationManager>();
        field = world.FindComponent<GamePlaceManager>();
    }

    void BuildScene(Engine::World& w) {
        w.CreateObject("camera").AddComponent<Engine::Camera>();
        auto& fieldObject = w.CreateObject("field");
        auto& place = fieldObject.AddComponent<GamePlaceManager>();
        // Starts switched off, so a field found active later was switched on by a play.
        fieldObject.SetActive(false);
        auto& level = w.CreateObject("level");
        auto& population = level.AddComponent<CatchablesPopulationManager>();
        population.placeManager = place;
        auto& manager = level.AddComponent<LevelManager>();
        manager.spawner = population;
        auto& levelLoader = level.AddComponent<GameLevelLoadManager>();
        levelLoader.levelManager = manager;
        levelLoader.gameLevelDatas = {mouseLevel};
        auto& recording = w.CreateObject("screens").AddComponent<RecordingScreens>();
        recording.levelManager = manager;
        auto& installer = w.CreateObject("installer").AddComponent<LevelInstaller>();
        installer.screens = recording;
        installer.field = place;
    }

    /// Reports a catch the way the population manager does.
    void Catch() {
        // Each call makes a fresh object that was never spawned onto the field; only the handlers
        // of the event learn of it.
        auto& catchable = Make("catchable").AddComponent<CatchableObject>();
        catchable.Init(std::make_shared<Data::MovementSettings>(1.0f), std::make_shared<Data::CatchableSettings>(1));
        spawner->OnCatchableCaught.Raise(*spawner, catchable);
    }

    Testing::ProvidedPreferences preferences;
    // Has to stay ahead of mouseLevel, whose initializer uses it.
    Game::Mechanics::Guid::GuidAssetRef mouse = std::make_shared<Guid::GuidAsset>("mouse");
    Data::GameLevelDataAsset mouseLevel = std::make_shared<Data::GameLevelData>(
        nullptr, std::make_shared<Engine::Sprite>(), "level_mouse", mouse, std::make_shared<Guid::GuidAsset>("l"));

    RecordingScreens* screens = nullptr;
    LevelManager* levelManager = nullptr;
    GameLevelLoadManager* loader = nullptr;
    CatchablesPopulationManager* spawner = nullptr;
    GamePlaceManager* field = nullptr;
};

TEST_F(LevelPlayTest, LoadLevelStartsThePlayBeforeOpeningTheGameplayScreen) {
    loader->LoadLevel(mouseLevel, {3, 1.5f, 30.0f});
    ASSERT_EQ(screens->openings.size(), 1u);
    EXPECT_FALSE(screens->openings[0].finish);
    EXPECT_TRUE(screens->openings[0].playRunning);
    EXPECT_TRUE(field->GetGameObject().ActiveSelf());
    EXPECT_FALSE(levelManager->IsLevelEndless());
    EXPECT_EQ(levelManager->LevelDuration(), 30.0f);
}

TEST_F(LevelPlayTest, APlayMissingItsSpawnerOrItsScreensIsRefusedRatherThanEndedIntoNothing) {
    const Data::GameLevelSettings oneSecond(mouse, nullptr, 3, 1.0f, 1, 1.0f);
    levelManager->spawner.Reset();
    levelManager->Init(oneSecond);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    levelManager->spawner = *spawner;

    // The step after this lets the destruction take effect before the second attempt. The screens
    // pointer must not be used from here on.
    world.Destroy(screens->GetGameObject());
    Step();
    levelManager->Init(oneSecond);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    // Four half seconds outlast the one-second play, so an end that still ran would have been
    // logged.
    StepFrames(4, 0.5f); // past the time the play would have had
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Count("EndLEvel"), 0);
}

TEST_F(LevelPlayTest, TheCountdownTakesTheFirstFrameAndEndsOnTheFrameItReachesZero) {
    // Gives the current frame a delta of 0.5, which the load then counts at once: 30 - 0.5 = 29.5.
    // The 58 steps below take 29 more and leave 0.5, and the last step brings it to exactly 0.
    // Halves are exact in a float, so no rounding shifts the frame of the end.
    Step(0.5f);
    loader->LoadLevel(mouseLevel, {3, 1.0f, 30.0f});
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), 29.5f) << "the timer's first step counts the current frame's delta";
    StepFrames(58, 0.5f);
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), 0.5f);
    Catch();
    Catch();
    Step(0.5f);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    ASSERT_EQ(screens->FinishCount(), 1);
    EXPECT_EQ(screens->openings.back().coins, 2);
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
    EXPECT_EQ(log.Count("EndLEvel"), 1);
}

TEST_F(LevelPlayTest, PausedTimeDoesNotCountDown) {
    loader->LoadLevel(mouseLevel, {3, 1.0f, 30.0f});
    levelManager->Pause();
    const float left = levelManager->TimeLeft();
    StepFrames(300);
    EXPECT_EQ(levelManager->TimeLeft(), left);
    EXPECT_EQ(world.Time().TimeScale(), 0.0f);
    levelManager->UnPause();
    // Two quarters of a second: the countdown goes on from where it stood, with nothing made up
    // for the pause.
    StepFrames(2, 0.25f);
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), left - 0.5f);
}

TEST_F(LevelPlayTest, AnEndlessPlayRunsUntilEndedAndATimedOneAfterItCountsAgain) {
    loader->LoadLevel(mouseLevel, {3, 1.0f, 10.0f});
    StepFrames(2, 1.0f);
    // Read before the end, to show that the endless play neither counts it down nor resets it.
    const float leftFromTheTimedPlay = levelManager->TimeLeft();
    levelManager->EndLevel();

    loader->LoadLevel(mouseLevel, {3, 1.0f, 0.0f});
    EXPECT_TRUE(levelManager->IsLevelEndless());
    StepFrames(600, 1.0f);
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_EQ(levelManager->TimeLeft(), leftFromTheTimedPlay) << "an endless play leaves the time left alone";
    levelManager->EndLevel();

    loader->LoadLevel(mouseLevel, {3, 1.0f, 5.0f});
    EXPECT_FALSE(levelManager->IsLevelEndless());
    StepFrames(5, 1.0f);
    EXPECT_FALSE(levelManager->IsLevelRunning());
    // One for each of the three plays: two ended by hand and one by its countdown.
    EXPECT_EQ(screens->FinishCount(), 3);
}

TEST_F(LevelPlayTest, EveryCatchIsAPointAndAnEndAsksForTheFinishScreenOnce) {
    loader->LoadLevel(mouseLevel, {3, 1.0f, 0.0f});
    Catch();
    Catch();
    Catch();
    EXPECT_EQ(levelManager->EarnedPoints(), 3);
    levelManager->EndLevel();
    levelManager->EndLevel(); // the countdown and a quit in the same frame
    EXPECT_EQ(screens->FinishCount(), 1);
    EXPECT_EQ(screens->openings.back().coins, 3);
    EXPECT_FALSE(screens->openings.back().playRunning) << "the field is cleared before the finish screen opens";

    Catch(); // no play: the handler is off
    loader->LoadLastLevel();
    EXPECT_EQ(levelManager->EarnedPoints(), 0);
}

TEST_F(LevelPlayTest, LoadLastLevelRepeatsTheSameChoicesAndNeedsAnEarlierPlay) {
    loader->LoadLastLevel();
    EXPECT_TRUE(screens->openings.empty());
    EXPECT_EQ(log.Errors().size(), 1u);

    loader->LoadLevel(mouseLevel, {4, 2.0f, 12.0f});
    levelManager->EndLevel();
    // Makes the current frame's delta kFrame, which the repeated play's timer counts straight
    // away; hence 12 - kFrame below.
    Step();
    loader->LoadLastLevel();
    EXPECT_TRUE(levelManager->IsLevelRunning());
    EXPECT_EQ(levelManager->LevelDuration(), 12.0f);
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), 12.0f - kFrame);
}

TEST_F(LevelPlayTest, APlayStartedInTheFrameAnotherEndedIsCountedOnce) {
    loader->LoadLevel(mouseLevel, {3, 1.0f, 10.0f});
    levelManager->EndLevel();
    loader->LoadLastLevel(); // the old timer has not noticed its end yet
    StepFrames(4, 1.0f);
    // Four seconds gone from 10. Had the timer of the ended play gone on beside the new one, each
    // frame would have counted twice and left 2.
    EXPECT_FLOAT_EQ(levelManager->TimeLeft(), 6.0f);
}

TEST_F(LevelPlayTest, APlayStartedOverARunningOneReplacesItAndCountsEachCatchOnce) {
    // The level choice can open over a running play (a sign-in that ends
    // meanwhile opens it), and a level chosen there starts a play afresh.
    loader->LoadLevel(mouseLevel, {3, 1.0f, 30.0f});
    Catch();
    // Replaces the timed play without ending it, so no finish screen opens for it and its one
    // point is gone. The two catches that follow give 2; a handler left subscribed twice would
    // give 4.
    loader->LoadLevel(mouseLevel, {3, 1.0f, 0.0f});
    Catch();
    Catch();
    EXPECT_EQ(levelManager->EarnedPoints(), 2);
    levelManager->EndLevel();
    ASSERT_EQ(screens->FinishCount(), 1);
    EXPECT_EQ(screens->openings.back().coins, 2);
    loader->LoadLastLevel();
    Catch();
    EXPECT_EQ(levelManager->EarnedPoints(), 1) << "no catch handler of the replaced play was left behind";
}

TEST_F(LevelPlayTest, FromItsFirstCatchThePlayIsKeptAsItGoesUntilTheFinishScreenCreditsIt) {
    using History::PendingPlay;
    loader->LoadLevel(mouseLevel, {3, 1.0f, 0.0f});
    Step(1.0f);
    EXPECT_FALSE(PendingPlay::Load()) << "a play that earned nothing has nothing to keep";
    // The record is there right after the catch, with no step in between.
    Catch();
    ASSERT_TRUE(PendingPlay::Load());
    EXPECT_EQ(PendingPlay::Load()->level, "level_mouse");
    EXPECT_EQ(PendingPlay::Load()->coins, 1);
    Catch();
    Step(2.0f);
    EXPECT_EQ(PendingPlay::Load()->coins, 2);
    EXPECT_EQ(PendingPlay::Load()->catches, 2);

    levelManager->EndLevel();
    ASSERT_TRUE(PendingPlay::Load()) << "the finish screen's choice credits it";
    History::PlayRecord ended = levelManager->Record();
    // The stored form drops fractions of a second, so the live record must drop them too before
    // the two can be equal.
    ended.endedAt = std::chrono::floor<std::chrono::seconds>(ended.endedAt); // kept to the second
    EXPECT_EQ(*PendingPlay::Load(), ended) << "as it ended";
    EXPECT_EQ(ended.secondsPlayed, 3.0f);
}

} // namespace
