#pragma once

#include "app/Authoring/GameScene.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "economy/History/PlayHistory.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/services/FileStringTableSource.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/app/support/PawPlay.h"
#include "tests/app/support/Splash.h"
#include "tests/support/FakeWallClock.h"
#include "tests/support/ProvidedPreferences.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WorldFixture.h"
#include "ui/CatLock.h"
#include "ui/LocalizedLabel.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/HistoryMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"
#include "ui/PopUps/PausePopUp.h"
#include "ui/Scripts/Fonts/FontSetter.h"
#include "ui/UrlOpener.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Testing {

/// The authored game scene with the real assets and the headless services:
/// a player's road through the screens, by taps and drags at the places the
/// layout gives the controls.
class ScreensFlowTest : public WorldFixture {
protected:
    ScreensFlowTest() {
        // The screens as they are without the cat lock; CatLockTest has them with it.
        preferences.store.SetString(Game::UI::CatLock::CAT_LOCK_STATE_KEY, "false");
        world.AddScene([this](Engine::World& w) { scene.Build(w); });
        Restart();
    }

    /// The scene starts over (as Home and a new start do): new screens.
    void Restart() {
        world.LoadScene(0);
        choice = world.FindComponent<Game::UI::Menu::LevelChoose::LevelChooseMenu>();
        gameplay = world.FindComponent<Game::UI::Menu::GameplayMenu>();
        finish = world.FindComponent<Game::UI::Menu::FinishedMenu>();
        signIn = world.FindComponent<Game::UI::Menu::SignInMenu>();
        levelManager = world.FindComponent<Game::Mechanics::GamePlay::Level::LevelManager>();
        loader = world.FindComponent<Game::Mechanics::GamePlay::Level::GameLevelLoadManager>();
    }

    void ToLevelChoice() {
        StepPastTheSplash(runner);
        ASSERT_TRUE(IsOpen(*choice));
        Step(); // the tiles' names
    }
    std::vector<Game::UI::Menu::LevelChoose::LevelBanner*> Tiles() const {
        std::vector<Game::UI::Menu::LevelChoose::LevelBanner*> tiles;
        for (const auto& tile : choice->SpawnedLevelBanners()) {
            tiles.push_back(tile.Get());
        }
        return tiles;
    }
    bool IsOpen(const Engine::Component& component) const { return component.GetGameObject().ActiveInHierarchy(); }
    /// The text of the label called `name` under `root` (the first one).
    static std::string LabelText(const Engine::Component& root, const std::string& name) {
        for (const Engine::UI::Text* text : root.GetGameObject().GetComponentsInChildren<Engine::UI::Text>(true)) {
            if (text->GetGameObject().Name() == name) {
                return text->text;
            }
        }
        return "<no label " + name + ">";
    }

    static constexpr const char* kAssets = POUNCE_SOURCE_ASSETS;
    ProvidedPreferences preferences;
    Engine::Headless::HeadlessServices services{std::string(kAssets) + "/strings"};
    Game::GameScene scene{Game::LevelCatalogue::Load(kAssets), Game::GameSettings::Load(kAssets)};
    Game::UI::Menu::LevelChoose::LevelChooseMenu* choice = nullptr;
    Game::UI::Menu::GameplayMenu* gameplay = nullptr;
    Game::UI::Menu::FinishedMenu* finish = nullptr;
    Game::UI::Menu::SignInMenu* signIn = nullptr;
    Game::Mechanics::GamePlay::Level::LevelManager* levelManager = nullptr;
    Game::Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;
    UiDriver ui{runner};
};

} // namespace Testing
