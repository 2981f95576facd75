/*
 * Opens and closes a screen by switching its scene object on and off, and keeps the menu manager
 * taken from the container so that derived screens can reach it.
 */
#include "ui/Menu/Menu.h"

#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "ui/Menu/MenuManager.h"

namespace Game::UI::Menu {

void Menu::Open() {
    GetGameObject().SetActive(true);
}

void Menu::Close() {
    if (GetGameObject().IsDestroying()) {
        return;
    }
    GetGameObject().SetActive(false);
}

void Menu::Inject(const Engine::Container& container) {
    Construct(container.Resolve<MenuManager>());
}

void Menu::Construct(Engine::Ref<MenuManager> menuManager) {
    myMenuManager = std::move(menuManager);
}

} // namespace Game::UI::Menu
