#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu::LevelChoose {

/// The home screen: one tile per level of the catalogue, a share button and
/// a sign-in button.
class LevelChooseMenu : public Menu {};

} // namespace Game::UI::Menu::LevelChoose
