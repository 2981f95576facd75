/*
 * Opens and closes a screen through its own object's active state, leaving a dying object
 * untouched.
 */
#include "ui/Menu/Menu.h"

#include "platform/engine/GameObject.h"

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

} // namespace Game::UI::Menu
