#pragma once

#include "app/Authoring/GameplayAuthoring.h"

namespace Engine {
class World;
}
namespace Game::UI::Menu {
class MenuManager;
}

namespace Game::Authoring {

/// The screen manager and every screen and pop-up of the game scene.
UI::Menu::MenuManager& AuthorScreens(Engine::World& world, const GameplayObjects& gameplay);

} // namespace Game::Authoring
