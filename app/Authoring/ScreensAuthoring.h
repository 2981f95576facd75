#pragma once

#include "app/Authoring/GameplayAuthoring.h"
#include "app/GameSettings.h"

namespace Engine {
class World;
}
namespace Game::UI::Menu {
class MenuManager;
}

namespace Game::Authoring {

/// The splash's picture: what the game's first frame shows.
inline constexpr const char* kSplashPicture = "splash/splash.svg";

/// The screen manager, the event system and every screen and pop-up of the
/// game scene, laid out for a 1080 x 1920 reference screen.
UI::Menu::MenuManager& AuthorScreens(Engine::World& world, const GameplayObjects& gameplay,
                                     const GameSettings& settings);

} // namespace Game::Authoring
