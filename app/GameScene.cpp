/*
 * Builds scene 0 in code, in the order its references require: camera and background, play field,
 * level objects, screens, and last the installer. Each step hands the components it made to the
 * later ones, so a part has to be created before the part that refers to it. The play field and
 * all the screens start switched off. Of the catalogue only the list of levels is used here.
 */
#include "app/GameScene.h"

#include "app/MainInstaller.h"
#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/LevelManager.h"
#include "gameplay/RectGamePlace.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

namespace Game {
namespace {

using Engine::GameObject;
using Engine::World;
using namespace Mechanics::GamePlay;
using namespace UI::Menu;

// Half the height of the view in world units, so the view is 10 units high; the spawn zones derive
// their height from it.
constexpr float kCameraSize = 5.0f;

GameObject& Child(World& world, GameObject& parent, const char* name) {
    return world.CreateObject(name, &parent.GetTransform());
}

/// A spawn zone as tall as the view, one unit wide; the play field moves it
/// onto the screen edge when it measures the view.
RectGamePlace& SpawnZone(World& world, GameObject& field, const char* name) {
    GameObject& zone = Child(world, field, name);
    // One unit wide and 2 x 5 = 10 units high.
    zone.GetTransform().SetLocalScale({1.0f, 2.0f * kCameraSize, 1.0f});
    auto& place = zone.AddComponent<RectGamePlace>();
    // The zone's box is the zone's own object, so moving or scaling that object moves the spawn
    // area too.
    place.box = zone;
    return place;
}

GamePlaceManager& PlayField(World& world) {
    GameObject& field = world.CreateObject("Play Field");
    auto& manager = field.AddComponent<GamePlaceManager>();
    // The zones are children of the field, so switching the field off below takes them out of play
    // with it.
    manager.leftSpawnZone = SpawnZone(world, field, "Left Spawn Zone");
    manager.rightSpawnZone = SpawnZone(world, field, "Right Spawn Zone");
    field.SetActive(false); // on only while a play runs
    return manager;
}

MenuManager& Screens(World& world) {
    GameObject& root = world.CreateObject("Screens");
    auto& manager = root.AddComponent<MenuManager>();

    GameObject& splashObject = Child(world, root, "Splash Screen");
    auto& splash = splashObject.AddComponent<SplashScreenMenu>();
    splash.menuPanel = Child(world, splashObject, "Splash Panel");

    auto& levelChoice = Child(world, root, "Level Choice Screen").AddComponent<LevelChoose::LevelChooseMenu>();
    auto& gameplay = Child(world, root, "Gameplay Screen").AddComponent<GameplayMenu>();
    auto& finish = Child(world, root, "Finish Screen").AddComponent<FinishedMenu>();
    auto& signIn = Child(world, root, "Sign In Screen").AddComponent<SignInMenu>();

    manager.menus = {splash, levelChoice, gameplay, finish, signIn};
    // Goes through the manager's list, so a new screen has to be added there as well, or it will
    // be on from the start.
    for (const auto& menu : manager.menus) {
        menu->GetGameObject().SetActive(false);
    }
    return manager;
}

} // namespace

void GameScene::Build(World& world) const {
    GameObject& cameraObject = world.CreateObject("Main Camera");
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    cameraObject.AddComponent<Engine::Camera>().orthographicSize = kCameraSize;

    auto& background = world.CreateObject("Background").AddComponent<Engine::SpriteRenderer>();
    // Far below zero, so that sprites with higher orders are drawn over it.
    background.sortingOrder = -100;

    GamePlaceManager& playField = PlayField(world);

    // Three components share this object and form a chain: the loader refers to the level manager,
    // which refers to the spawner, which refers to the play field.
    GameObject& levelObject = world.CreateObject("Level");
    auto& spawner = levelObject.AddComponent<CatchablesPopulationManager>();
    spawner.placeManager = playField;
    auto& levelManager = levelObject.AddComponent<Level::LevelManager>();
    levelManager.spawner = spawner;
    levelManager.backgroundRenderer = background;
    auto& loader = levelObject.AddComponent<Level::GameLevelLoadManager>();
    // The catalogue's order is kept; the headless start-up plays the first entry.
    loader.gameLevelDatas = catalogue_.levels;
    loader.levelManager = levelManager;

    MenuManager& menuManager = Screens(world);

    // Comes last because it needs the screens, the play field and the loader to exist.
    auto& installer = world.CreateObject("Installer").AddComponent<MainInstaller>();
    installer.menuManager = menuManager;
    installer.gamePlaceManager = playField;
    installer.levelLoadManager = loader;
}

} // namespace Game
