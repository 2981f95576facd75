#include "app/GameScene.h"

#include "app/LevelCatalogue.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/WorldFixture.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

namespace {

using namespace Game;

/// The authored scene, loaded from the real assets folder.
class GameSceneTest : public Testing::WorldFixture {
protected:
    GameSceneTest() : scene(LevelCatalogue::Load(POUNCE_SOURCE_ASSETS)) {
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        world.LoadScene(0);
    }
    template <class Screen>
    bool IsOpen() const {
        const Screen* screen = world.FindComponent<Screen>();
        return screen && screen->GetGameObject().ActiveSelf();
    }

    Testing::ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(POUNCE_SOURCE_ASSETS) + "/strings"};
    GameScene scene;
};

TEST_F(GameSceneTest, StartsWithTheSplashAndReachesTheLevelChoiceAfterTwoSeconds) {
    EXPECT_TRUE(log.Errors().empty());
    Step();
    EXPECT_TRUE(IsOpen<UI::Menu::SplashScreenMenu>());
    runner.StepSeconds(2.0, kFrame);
    EXPECT_TRUE(IsOpen<UI::Menu::LevelChoose::LevelChooseMenu>());
    EXPECT_FALSE(IsOpen<UI::Menu::SplashScreenMenu>());
}

TEST_F(GameSceneTest, ALevelFromTheCatalogueIsPlayedToTheFinishScreen) {
    using Mechanics::GamePlay::Level::GameLevelLoadManager;
    runner.StepSeconds(2.1, kFrame);
    auto* loader = world.FindComponent<GameLevelLoadManager>();
    ASSERT_NE(loader, nullptr);
    ASSERT_FALSE(loader->GameLevelDatas().empty());
    const auto* field = world.FindComponent<Mechanics::GamePlay::GamePlaceManager>();
    EXPECT_GT(field->MoveZone().width, 0.0f) << "the play field is measured before the first play";

    loader->LoadLevel(loader->GameLevelDatas().front(), {3, 1.0f, 3.0f});
    EXPECT_TRUE(IsOpen<UI::Menu::GameplayMenu>());
    EXPECT_TRUE(field->GetGameObject().ActiveSelf());
    runner.StepSeconds(3.1, kFrame);
    EXPECT_TRUE(IsOpen<UI::Menu::FinishedMenu>());
    EXPECT_FALSE(field->GetGameObject().ActiveSelf());
}

TEST_F(GameSceneTest, ReloadingTheSceneRunsTheStartUpAgain) {
    const auto rootsOfOneScene = world.RootObjects().size();
    runner.StepSeconds(2.1, kFrame);
    world.LoadScene(0);
    Step();
    EXPECT_TRUE(IsOpen<UI::Menu::SplashScreenMenu>());
    EXPECT_EQ(world.RootObjects().size(), rootsOfOneScene) << "nothing left over from the first load";
}

} // namespace
