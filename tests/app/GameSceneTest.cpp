/*
 * Checks the authored scene as a whole: that its parts are present, that the splash leads to the
 * level choice, that a play leads to the finish screen, and that a reload leaves nothing behind.
 * The fixture registers the scene's builder with the world and loads it, and the tests step time
 * and ask which screen is active. It uses the real assets folder, so a broken level catalogue
 * fails here too.
 */
#include "app/Authoring/GameScene.h"

#include "app/Authoring/BackgroundCover.h"
#include "app/Authoring/MainInstaller.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/Economics/CurrencyWallet.h"
#include "gameplay/CatchableObject.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "gameplay/Pools/Pool.h"
#include "gameplay/Pools/PoolManager.h"
#include "gameplay/RectGamePlace.h"
#include "platform/engine/Camera.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/ui/EventSystem.h"
#include "tests/app/support/Splash.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/LevelSettingsSlidersValues.h"
#include "ui/PopUps/LevelSettingsValueLabel.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/Scripts/Fonts/FontSetter.h"
#include "ui/UrlOpener.h"

namespace {

using namespace Game;

/// The authored scene, loaded from the real assets folder.
class GameSceneTest : public Testing::WorldFixture {
protected:
    // AddScene only hands over the builder, and scene 0 is the first one added. Because the
    // builder captures this and runs again at a reload, the scene member must live as long as the
    // world is used.
    GameSceneTest() : scene(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)) {
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
    }
    template <class Screen>
    bool IsOpen() const {
        // A screen missing from the scene counts as closed, so a check for a closed screen would
        // pass without it. The test that lists all the parts is the one that notices a missing
        // screen.
        const Screen* screen = world.FindComponent<Screen>();
        return screen && screen->GetGameObject().ActiveSelf();
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(POUNCE_SOURCE_ASSETS) + "/strings"};
    GameScene scene;
};

/// Whether the scene holds a component of kind T, under T's name.
template <class T>
std::pair<const char*, bool> Holds(const Engine::World& world, const char* name) {
    // Only the pointer to the name is stored, so the name must outlive the pair. The string
    // literals passed below do.
    return {name, world.FindComponent<T>() != nullptr};
}

TEST_F(GameSceneTest, HoldsEveryScreenAndComponentOfTheGame) {
    using namespace Mechanics;
    using namespace UI::Menu;
    using namespace UI::PopUps;
    // The lookups all run first and the results are checked afterwards. EXPECT does not stop the
    // test, so one run names every missing part and not just the first.
    const std::pair<const char*, bool> parts[] = {
        Holds<MainInstaller>(world, "MainInstaller"),
        Holds<MenuManager>(world, "MenuManager"),
        Holds<Engine::UI::EventSystem>(world, "EventSystem"),
        Holds<SplashScreenMenu>(world, "SplashScreenMenu"),
        Holds<LevelChoose::LevelChooseMenu>(world, "LevelChooseMenu"),
        Holds<LevelSettingsPopUp>(world, "LevelSettingsPopUp"),
        Holds<LevelSettingsSlidersValues>(world, "LevelSettingsSlidersValues"),
        Holds<LevelSettingsValueLabel>(world, "LevelSettingsValueLabel"),
        Holds<GameplayMenu>(world, "GameplayMenu"),
        Holds<PausePopUp>(world, "PausePopUp"),
        Holds<FinishedMenu>(world, "FinishedMenu"),
        Holds<SignInMenu>(world, "SignInMenu"),
        Holds<GamePlay::GamePlaceManager>(world, "GamePlaceManager"),
        Holds<GamePlay::RectGamePlace>(world, "RectGamePlace"),
        Holds<GamePlay::Level::LevelManager>(world, "LevelManager"),
        Holds<GamePlay::Level::GameLevelLoadManager>(world, "GameLevelLoadManager"),
        Holds<GamePlay::CatchablesPopulationManager>(world, "CatchablesPopulationManager"),
        Holds<Pools::PoolManager>(world, "PoolManager"),
        Holds<Pools::Pool>(world, "Pool"),
        Holds<GamePlay::CatchableObject>(world, "CatchableObject"),
        Holds<Economics::CurrencyManager>(world, "CurrencyManager"),
        Holds<Economics::CurrencyWallet>(world, "CurrencyWallet"),
        Holds<Scripts::Fonts::FontSetter>(world, "FontSetter"),
        Holds<UI::LocalizedLabel>(world, "LocalizedLabel"),
        Holds<UI::UrlOpener>(world, "UrlOpener"),
        Holds<BackgroundCover>(world, "BackgroundCover"),
        Holds<Engine::Camera>(world, "Camera"),
    };
    for (const auto& [name, held] : parts) {
        EXPECT_TRUE(held) << name << " is not in the scene";
    }
}

TEST_F(GameSceneTest, StartsWithTheSplashAndReachesTheLevelChoiceAfterTwoSeconds) {
    EXPECT_TRUE(log.Errors().empty());
    Step();
    EXPECT_TRUE(IsOpen<UI::Menu::SplashScreenMenu>());
    // Together with the frame above this comes to just over two seconds, the time after which the
    // splash gives way.
    runner.StepSeconds(2.0, kFrame);
    EXPECT_TRUE(IsOpen<UI::Menu::LevelChoose::LevelChooseMenu>());
    EXPECT_FALSE(IsOpen<UI::Menu::SplashScreenMenu>());
}

TEST_F(GameSceneTest, ALevelFromTheCatalogueIsPlayedToTheFinishScreen) {
    using Mechanics::GamePlay::Level::GameLevelLoadManager;
    Testing::StepPastTheSplash(runner);
    auto* loader = world.FindComponent<GameLevelLoadManager>();
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->GameLevelDatas().empty());
    const auto* field = world.FindComponent<Mechanics::GamePlay::GamePlaceManager>();
    // A play places its catchables in this zone, so a width of 0 here would mean that the field
    // had not been laid out before a level could be chosen.
    EXPECT_GT(field->MoveZone().width, 0.0f) << "the play field is measured before the first play";

    // Three catchables for three seconds. The gameplay screen and the field are checked without a
    // step in between, so LoadLevel must open them before it returns.
    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 3.0f});
    EXPECT_TRUE(IsOpen<UI::Menu::GameplayMenu>());
    EXPECT_TRUE(field->GetGameObject().ActiveSelf());
    // A tenth of a second more than the play lasts, so that the end does not depend on how the
    // frames add up. Nothing is touched, so the finish screen must also open after a play without
    // a catch.
    runner.StepSeconds(3.1, kFrame);
    EXPECT_TRUE(IsOpen<UI::Menu::FinishedMenu>());
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
}

TEST_F(GameSceneTest, ReloadingTheSceneRunsTheStartUpAgain) {
    // Counted before the first frame, so that it holds just what the load made. An object that
    // survived the reload beside its new copy, or one that a start-up added twice, would make the
    // later count differ.
    const auto rootsOfOneScene = world.RootObjects().size();
    Testing::StepPastTheSplash(runner);
    world.LoadScene(0);
    Step();
    EXPECT_TRUE(IsOpen<UI::Menu::SplashScreenMenu>());
    EXPECT_EQ(world.RootObjects().size(), rootsOfOneScene) << "nothing left over from the first load";
}

} // namespace
