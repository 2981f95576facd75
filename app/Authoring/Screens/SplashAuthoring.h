#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class SplashScreenMenu;
}

namespace Game::Authoring {

/// The splash's picture: what the game's first frame shows.
inline constexpr const char* kSplashPicture = "splash/splash.svg";

/// The splash on `screen`: its picture at its own shape on the ground of its edges,
/// the title and subtitle beside it.
UI::Menu::SplashScreenMenu& AuthorSplash(Engine::World& world, Engine::GameObject& screen, const UiFonts& fonts);

} // namespace Game::Authoring
