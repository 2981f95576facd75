#include "ui/Menu/SplashScreenMenu.h"

#include "platform/engine/GameObject.h"
#include "ui/Menu/MenuManager.h"
#include "ui/RequiredParts.h"

#include <utility>

namespace Game::UI::Menu {

SplashScreenMenu::SplashScreenMenu(Parts parts) : SplashScreenMenuParts(std::move(parts)) {
    CheckParts("SplashScreenMenu", {{"menuPanel", bool(menuPanel)}});
}

void SplashScreenMenu::Open() {
    Menu::Open();
    StartRoutine(SplashRoutine());
}

Engine::Routine SplashScreenMenu::SplashRoutine() {
    co_await Engine::WaitForSeconds{duration};
    // Closes every screen, this one included: the rest of this step still
    // runs, then the routine ends.
    MyMenuManager()->OpenLevelChooseMenu();
    menuPanel->SetActive(false);
}

} // namespace Game::UI::Menu
