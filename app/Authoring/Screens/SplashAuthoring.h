#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class SplashScreenMenu;
}

namespace Game::Authoring {

/// The splash's picture: what the game's first frame shows.
inline constexpr const char* kSplashPicture = "splash/splash.svg";

/// The splash: its picture at its own shape on the ground of its edges,
/// the title and subtitle beside it.
void AuthorSplash(Engine::World& world, const UiFonts& fonts, UI::Menu::SplashScreenMenu& splash);

} // namespace Game::Authoring
