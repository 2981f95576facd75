#pragma once

#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// The screen shown during a play: time bar, seconds left, points, pause.
class GameplayMenu final : public Menu {};

} // namespace Game::UI::Menu
