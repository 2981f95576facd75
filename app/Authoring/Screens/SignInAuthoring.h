#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class SignInMenu;
}

namespace Game::Authoring {

/// The sign-in screen on `screen`, over the level choice: the account buttons offered
/// now (Apple's on an iPhone only), the notices of a sign-in not set up or
/// not on this device, and the removal of the account, asked first.
UI::Menu::SignInMenu& AuthorSignIn(Engine::World& world, Engine::GameObject& screen, const UiFonts& fonts);

} // namespace Game::Authoring
