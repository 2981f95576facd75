#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// The screen shown during a play: time bar, seconds left, points, pause.
class GameplayMenu : public Menu {};

} // namespace Game::UI::Menu
