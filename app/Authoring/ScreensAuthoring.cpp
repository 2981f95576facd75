#include "app/Authoring/ScreensAuthoring.h"

#include "app/Authoring/AuthoringTools.h"
#include "ui/Menu/FinishedMenu.h"
#include "ui/Menu/GameplayMenu.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/Menu/MenuManager.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/Menu/SplashScreenMenu.h"

namespace Game::Authoring {

using Engine::GameObject;
using namespace UI::Menu;

MenuManager& AuthorScreens(Engine::World& world, const GameplayObjects&) {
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
    for (const auto& menu : manager.menus) {
        menu->GetGameObject().SetActive(false);
    }
    return manager;
}

} // namespace Game::Authoring
