#include "ui/Menu/SplashScreenMenu.h"

#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "ui/Menu/MenuManager.h"

namespace Game::UI::Menu {

void SplashScreenMenu::Open() {
    Menu::Open();
    StartRoutine(SplashRoutine());
}

void SplashScreenMenu::Inject(const Engine::Container& container) {
    Menu::Inject(container);
    menuManager = container.Resolve<MenuManager>();
}

Engine::Routine SplashScreenMenu::SplashRoutine() {
    co_await Engine::WaitForSeconds{duration};
    // Closes every screen, this one included: the rest of this step still
    // runs, then the routine ends.
    menuManager->OpenLevelChooseMenu();
    if (menuPanel) {
        menuPanel->SetActive(false);
    }
}

} // namespace Game::UI::Menu
