#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// Where the player signs in or out; opens over the level-choice screen.
class SignInMenu : public Menu {};

} // namespace Game::UI::Menu
