/*
 * Plays the whole authored game headless and follows a catch from the paw to the coins on the
 * disk. Tests load a level, press where a catchable is drawn, step a frame and release, while the
 * fixture counts catches and spawn places through the spawner's events. Coins reach the wallet
 * only after the x2 offer is answered, so a test declines it before reading balances. The later
 * tests build several worlds one after the other on one preferences file, to check that coins
 * outlive a run and that an interrupted play is credited once.
 */
#include "app/Authoring/EconomyAuthoring.h"
#include "app/Authoring/GameScene.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Desktop/DesktopServices.h"
#include "app/Desktop/HeadlessStartup.h"
#include "app/StandIns/StandInAdServices.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "economy/Vibration/CustomVibration.h"
#include "economy/Vibration/VibrateController.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "gameplay/MovementSystem.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolManager.h"
#include "platform/engine/Camera.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "platform/ui/EventSystem.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/MenuManager.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace Game;
using Mechanics::Economics::CurrencyManager;
using Mechanics::Economics::CurrencyTag;
using Mechanics::GamePlay::CatchableObject;
using Mechanics::GamePlay::CatchablesPopulationManager;

/// The whole authored game, headless, keeping its preferences in a file of
/// its own, with the level-choice screen open.
class PlayTest : public Testing::WorldFixture {
protected:
    // The resets are static calls: they clear state that outlives a world and would leak from one
    // test into the next. They and the lock preference come before LoadScene, and the
    // subscriptions before any level is loaded, so the first spawns are recorded as well.
    PlayTest() : scene(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)) {
        Mechanics::Vibration::VibrateController::ResetForTests();
        CustomVibration::ResetForTests();
        UI::Menu::FinishedMenu::ResetForTests();
        services->Preferences().SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false"); // taps, not holds
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        Testing::StepPastTheSplash(runner);
        loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        spawner = world.FindComponent<CatchablesPopulationManager>();
        camera = world.MainCamera();
        spawner->OnCatchableCaught.Subscribe([this](CatchablesPopulationManager&, CatchableObject&) { ++caught; });
        spawner->OnCachableSpawned.Subscribe([this](CatchablesPopulationManager&, CatchableObject& spawned) {
            spawnedAt.push_back(spawned.GetTransform().Position());
        });
    }

    // The wallet is looked up through the manager on each call, and must exist, as both pointers
    // are dereferenced unchecked.
    Mechanics::Economics::CurrencyWallet& Coins() const { return *(*CurrencyManager::Instance())[CurrencyTag::Coin]; }
    // A copy of the list as it stands now. A catch replaces a catchable, so ask again after a step
    // instead of keeping the result.
    std::vector<CatchableObject*> OnField() const {
        std::vector<CatchableObject*> listed;
        for (const auto& catchable : spawner->SpawnedList()) {
            listed.push_back(catchable.Get());
        }
        return listed;
    }
    /// The first catchable drawn on the screen, or nullptr. One under a
    /// control of the gameplay screen (the pause button) is left alone: a
    /// paw there would pause the play.
    CatchableObject* Visible() const {
        // The bounds are those of a 1080 x 1920 screen, with the far edges left out: x = 1079.9
        // counts, x = 1080 does not. Catchables still running in from outside are passed over.
        for (CatchableObject* catchable : OnField()) {
            const Engine::Vector2 at = camera->WorldToScreenPoint(catchable->GetTransform().Position()).XY();
            if (at.x >= 0.0f && at.x < 1080.0f && at.y >= 0.0f && at.y < 1920.0f &&
                !Engine::UI::EventSystem::ControlAt(world, at)) {
                return catchable;
            }
        }
        return nullptr;
    }
    /// Declines the x2 offer, as a player would, when the finish makes one.
    void DeclineOffer() {
        // The button is shown only while an offer is open, so this does nothing after a finish
        // without one and can be called after any play.
        const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
        if (finish->noThanksButton->GetGameObject().ActiveInHierarchy()) {
            Testing::UiDriver(runner).TapOn(*finish->noThanksButton);
        }
    }
    // Puts finger 0 down and leaves it there. The game sees it in the next step, and the caller
    // releases it.
    void PressOn(const CatchableObject& catchable) {
        runner.Touches().Press(0, camera->WorldToScreenPoint(catchable.GetTransform().Position()).XY());
    }

    // The order of these three matters: members are set up as declared, so the folder must exist
    // before the path, and the path before the services that keep their preferences in it.
    Testing::TempFolder folder;
    std::filesystem::path preferencesFile = folder / "Pounce" / "preferences.json";
    std::unique_ptr<DesktopServices> services = std::make_unique<DesktopServices>(preferencesFile);
    // A consent platform that needs no form, and ads watched in no time.
    Engine::Headless::HeadlessServices screenServices{std::string(POUNCE_SOURCE_ASSETS) + "/strings",
                                                      {"en-US"},
                                                      Engine::Headless::HeadlessServices::Device::AsProvided};
    GameScene scene;
    Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    Mechanics::GamePlay::Level::LevelManager* level = nullptr;
    CatchablesPopulationManager* spawner = nullptr;
    Engine::Camera* camera = nullptr;
    int caught = 0;
    std::vector<Engine::Vector3> spawnedAt;
};

TEST_F(PlayTest, LivelyPreyIsChosenPerPlayAndReachesEveryCatchableAndItsReplacements) {
    // Back to true after false: a choice that stuck from the play before would fail in one of the
    // passes.
    for (const bool lively : {true, false, true}) {
        loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 20.0f, lively});
        const int before = caught;
        // Ends at the first catch, which brings a replacement onto the field. Without that catch
        // the check below would see only the first three catchables.
        while (caught == before) {
            if (CatchableObject* target = Visible()) {
                PressOn(*target);
            }
            Step();
            runner.Touches().Release(0);
            // Game time adds up over all three passes, so this limit covers the whole test and
            // stops a loop that catches nothing.
            ASSERT_LT(world.Time().GameTime(), 600.0) << "a paw on a catchable in view catches it";
        }
        for (const CatchableObject* catchable : OnField()) {
            EXPECT_EQ(catchable->movement->Lively(), lively) << "replacements included";
        }
        // Started over the running play and given no settings, so the choice has to come from the
        // level loaded last.
        loader->LoadLastLevel();
        for (const CatchableObject* catchable : OnField()) {
            EXPECT_EQ(catchable->movement->Lively(), lively) << "the same choice again";
        }
        level->EndLevel();
        Step();
        DeclineOffer();
    }
}

TEST_F(PlayTest, APlayOfThreeCountsEveryCatchFreezesWhenPausedAndPutsTheCoinsInTheWalletAndOnTheDisk) {
    ASSERT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Three catchables for 20 seconds: long enough for the six catches below, after which the play
    // is left to run out by itself.
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 20.0f});
    ASSERT_EQ(OnField().size(), 3u);

    // Catch six, one at a time, wherever they run.
    while (caught < 6 && level->IsLevelRunning()) {
        // Looked up afresh each round, as the catchable caught in the round before has left the
        // field.
        CatchableObject* target = Visible();
        if (!target) {
            Step();
            continue;
        }
        const Engine::Vector3 wasAt = target->GetTransform().Position();
        const int before = caught;
        // Drops earlier spawns, the three from the start included, so that the list holds the
        // replacements of this press alone.
        spawnedAt.clear();
        PressOn(*target);
        Step();
        runner.Touches().Release(0);
        EXPECT_EQ(OnField().size(), 3u) << "as many on the field through every catch";
        ASSERT_GE(caught, before + 1);
        // Compared with the difference and not with 1, as one paw may catch two catchables that
        // overlap: two catches must then bring two replacements.
        ASSERT_EQ(spawnedAt.size(), static_cast<std::size_t>(caught - before)) << "one replacement per catch";
        for (const Engine::Vector3& at : spawnedAt) {
            // The absolute value accepts the left and the right edge alike; x may lie between
            // 2.3125 and 3.3125 on either side.
            EXPECT_NEAR(std::fabs(at.x), 2.8125f, 0.5f) << "replacements run in from a screen edge";
            EXPECT_NE(at.XY(), wasAt.XY());
        }
        EXPECT_EQ(level->EarnedPoints(), caught);
        Step();
    }
    ASSERT_GE(caught, 6);

    // A pause freezes the field: no movement, no countdown, no catch.
    level->Pause();
    Step();
    CatchableObject* target = OnField().front();
    // The finger goes down during the pause and stays down through it, so the same press can catch
    // as soon as the game runs again.
    PressOn(*target);
    struct Still {
        Engine::Vector3 position;
        float rotation;
        Engine::Vector3 target;
    };
    std::vector<Still> before;
    for (const CatchableObject* catchable : OnField()) {
        before.push_back({catchable->GetTransform().Position(), catchable->GetTransform().Rotation(),
                          catchable->movement->CurrentTarget()});
    }
    const float timeLeft = level->TimeLeft();
    const int points = level->EarnedPoints();
    StepFrames(180);
    // Exact equality, also for the floats: a paused value is not touched at all, so no tolerance
    // is needed.
    EXPECT_EQ(level->TimeLeft(), timeLeft);
    EXPECT_EQ(level->EarnedPoints(), points);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Indexing matches the saved list because nothing is caught or spawned while paused.
        EXPECT_EQ(OnField()[i]->GetTransform().Position(), before[i].position);
        EXPECT_EQ(OnField()[i]->GetTransform().Rotation(), before[i].rotation);
        EXPECT_EQ(OnField()[i]->movement->CurrentTarget(), before[i].target) << "no timed wait ran out";
    }
    level->UnPause();
    Step();
    EXPECT_GE(level->EarnedPoints(), points + 1) << "the finger still there catches once the game runs";
    runner.Touches().Release(0);

    // The end: all back in the pools, the finish screen, the coins credited and kept.
    const float balanceBefore = Coins().CurrencyValue();
    while (level->IsLevelRunning()) {
        Step();
    }
    const int earned = level->EarnedPoints();
    // Must come before the wallet is read, as the coins are not credited while the offer waits.
    DeclineOffer();
    EXPECT_TRUE(OnField().empty());
    for (const auto& entry : Mechanics::Pools::PoolManager::Instance()->poolInstances) {
        const Mechanics::Pools::Pool* pool = entry.Pool();
        // Checked from both sides: no child of the pool is active, and the queue holds as many
        // objects as the pool's capacity. An object handed back without being queued would fail
        // the second check.
        for (const auto* child : pool->GetTransform().Children()) {
            EXPECT_FALSE(child->GetGameObject().ActiveSelf()) << "every catchable is back in its pool";
        }
        EXPECT_EQ(pool->ObjectQueue().size(), static_cast<std::size_t>(pool->Capacity()));
    }
    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    EXPECT_TRUE(finish->GetGameObject().ActiveSelf());
    EXPECT_EQ(finish->CoinsEarned(), earned);
    EXPECT_EQ(Coins().CurrencyValue(), balanceBefore + static_cast<float>(earned));
    // A new store reads the file itself, so this checks what was written and not what the running
    // services remember. The file started out empty, so it holds this play's coins and nothing
    // else.
    EXPECT_EQ(Services::JsonFilePreferencesStore(preferencesFile).GetFloat(Authoring::kCoinWalletKey),
              static_cast<float>(earned));
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(PlayTest, TheCoinsOfEveryPlayAddUp) {
    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    int credited = 0;
    for (int play = 0; play < 2; ++play) {
        // The last level of the catalogue, in short plays of 4 seconds with as many catches as the
        // paw manages.
        loader->LoadLevel(loader->GameLevelDatas().back(), {3, 1.5f, 4.0f});
        while (level->IsLevelRunning()) {
            if (CatchableObject* target = Visible()) {
                PressOn(*target);
            }
            Step();
            runner.Touches().Release(0);
        }
        DeclineOffer();
        // Read before the next play begins, while the menu still holds this play's coins.
        credited += finish->CoinsEarned();
    }
    EXPECT_GT(credited, 0);
    EXPECT_EQ(Coins().CurrencyValue(), static_cast<float>(credited));
    EXPECT_EQ(Services::JsonFilePreferencesStore(preferencesFile).GetFloat(Authoring::kCoinWalletKey),
              static_cast<float>(credited));
}

TEST_F(PlayTest, ALevelChosenOverARunningPlayHasOnlyItsOwnCatchablesOnTheField) {
    // A sign-in that ends during a play opens the level choice over it; a
    // level chosen there starts afresh.
    loader->LoadLevel(loader->GameLevelDatas().front(), {5, 1.0f, 60.0f});
    StepFrames(30);
    world.FindComponent<UI::Menu::MenuManager>()->OpenLevelChoiceScreen();
    loader->LoadLevel(loader->GameLevelDatas().back(), {2, 1.0f, 60.0f});
    StepFrames(30);
    EXPECT_EQ(OnField().size(), 2u);
    std::vector<CatchableObject*> all;
    // Searches the whole world and not just the spawner's list: a catchable of the first play
    // still running, but forgotten by the spawner, would show up here.
    world.FindComponents(all);
    EXPECT_EQ(
        std::count_if(all.begin(), all.end(), [](const CatchableObject* c) { return c->GetGameObject().ActiveSelf(); }),
        2)
        << "the first play's catchables went back to their pool";
    // No paw touched the first play, so the counter is still 0 and the first catch belongs to the
    // second level.
    while (caught == 0) {
        if (CatchableObject* target = Visible()) {
            PressOn(*target);
        }
        Step();
        runner.Touches().Release(0);
    }
    // Both sides count the same catches, so points given twice for one catch would show here.
    EXPECT_EQ(level->EarnedPoints(), caught) << "one point a catch";
}

TEST_F(PlayTest, TheScriptedStartUpCatchesTargetsAndCreditsTheirCoins) {
    const float before = Coins().CurrencyValue();
    // The script plays by itself and returns 0 when it went well, so the test drives nothing.
    EXPECT_EQ(RunHeadlessStartup(world), 0);
    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    EXPECT_GT(finish->CoinsEarned(), 0) << "the paw caught something";
    EXPECT_EQ(Coins().CurrencyValue(), before + static_cast<float>(finish->CoinsEarned()));
    bool told = false;
    for (const std::string& line : log.Texts()) {
        // Looks for the fixed part of the line, as the amounts around it depend on the play.
        told = told || line.find("coins earned; the wallet went from") != std::string::npos;
    }
    EXPECT_TRUE(told);
}

/// Two runs of the game, one after the other, on the same preferences file.
TEST(RestartTest, TheCoinsOfARunAreInTheWalletOfTheNext) {
    const Engine::LogCapture quiet;
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    const GameScene scene(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS));
    // Asks the given world for its manager, so each run reads its own wallet and not one left from
    // another world.
    auto walletIn = [](const Engine::World& world) {
        return (*world.FindComponent<CurrencyManager>())[CurrencyTag::Coin]->CurrencyValue();
    };
    float afterFirstRun = 0.0f;
    for (int run = 0; run < 2; ++run) {
        UI::Menu::FinishedMenu::ResetForTests();
        // Services, world and ads are made anew in each pass and destroyed in reverse order at its
        // end. What links the two runs is the preferences file.
        const DesktopServices services(file);
        Engine::World world;
        const StandInAdServices adServices(world, {}, services.Preferences());
        world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        // In the first run the expected value is 0, which shows that a new file means an empty
        // wallet. In the second it is what the first run left.
        EXPECT_EQ(walletIn(world), afterFirstRun) << "run " << run;
        if (run == 0) {
            ASSERT_EQ(RunHeadlessStartup(world), 0);
            afterFirstRun = walletIn(world);
            EXPECT_GT(afterFirstRun, 0.0f);
        }
    }
}

// Where the first run breaks off: with the level still running, or after its end with the x2 offer
// unanswered.
enum class Ending { DuringThePlay, OnTheFinishScreen };

class UnfinishedPlayTest : public ::testing::TestWithParam<Ending> {};

/// A run that ends without crediting its play, as a kill, a lost display or
/// a reloaded page leaves it (no way out is taken: the world just goes),
/// then two more runs on the same preferences file.
TEST_P(UnfinishedPlayTest, TheNextStartCreditsThePlayOnceWithItsPlaceInTheHistory) {
    const Engine::LogCapture quiet;
    const Testing::TempFolder folder;
    const std::filesystem::path file = folder / "Pounce" / "preferences.json";
    const GameScene scene(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS));
    int points = 0;
    // Run 0 plays and breaks off, run 1 must find the play credited, and run 2 must find the same
    // numbers, as a play credited at each start would double them there.
    for (int run = 0; run < 3; ++run) {
        UI::Menu::FinishedMenu::ResetForTests();
        const DesktopServices services(file);
        services.Preferences().SetString(UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        Engine::World world;
        Engine::Headless::HeadlessRunner runner(world);
        const StandInAdServices adServices(world, {}, services.Preferences());
        world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
        // One frame for the start-up to credit what the run before left behind; the balance and
        // the history are read after it.
        runner.Step(1.0f / 60.0f);
        const float balance = (*CurrencyManager::Instance())[CurrencyTag::Coin]->CurrencyValue();
        const std::vector<Mechanics::History::PlayRecord> plays = Mechanics::History::PlayHistory::Load();
        if (run > 0) {
            EXPECT_EQ(balance, static_cast<float>(points)) << "run " << run;
            // One record in both later runs: the play enters the history along with its coins and
            // is not added again at the next start.
            ASSERT_EQ(plays.size(), 1u) << "run " << run;
            EXPECT_EQ(plays.back().coins, points);
            EXPECT_EQ(plays.back().catches, points);
            continue;
        }
        EXPECT_EQ(balance, 0.0f);
        Testing::StepPastTheSplash(runner);
        auto* loader = world.FindComponent<Mechanics::GamePlay::Level::GameLevelLoadManager>();
        auto* level = world.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
        loader->LoadLevel(loader->GameLevelDatas().front(), {4, 1.0f, 5.0f});
        const bool toTheEnd = GetParam() == Ending::OnTheFinishScreen;
        // Stops after 200 frames, or goes on until the level ends by itself. That the first case
        // really leaves a running level is asserted below.
        Testing::PlayWithAPaw(runner, [&](int frame) { return level->IsLevelRunning() && (toTheEnd || frame < 200); });
        runner.Step(1.0f / 60.0f);
        // Kept outside the loop, as the later runs compare their wallet and history with it.
        points = level->EarnedPoints();
        ASSERT_GT(points, 0) << "the paw caught something";
        if (toTheEnd) {
            ASSERT_TRUE(world.FindComponent<UI::Menu::FinishedMenu>()->IsOfferOpen()) << "the x2 offer waits";
        } else {
            ASSERT_TRUE(level->IsLevelRunning());
        }
        // Neither ending has paid out yet, so what the next run finds was credited by its start
        // and not by this one.
        EXPECT_EQ((*CurrencyManager::Instance())[CurrencyTag::Coin]->CurrencyValue(), 0.0f);
        EXPECT_TRUE(Mechanics::History::PlayHistory::Load().empty()) << "no play in the history without its coins";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, UnfinishedPlayTest,
                         ::testing::Values(Ending::DuringThePlay, Ending::OnTheFinishScreen),
                         [](const ::testing::TestParamInfo<Ending>& param) {
                             // These names become part of the test's name, which may hold letters,
                             // digits and underscores, and they must differ from each other.
                             return param.param == Ending::DuringThePlay ? "DuringThePlay" : "OnTheFinishScreen";
                         });

} // namespace
