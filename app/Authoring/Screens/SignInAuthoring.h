#pragma once

#include "app/Authoring/UiAuthoringTools.h"

namespace Game::UI::Menu {
class SignInMenu;
}

namespace Game::Authoring {

/// The sign-in screen over the level choice: the account buttons offered
/// now (Apple's on an iPhone only), the notices of a sign-in not set up or
/// not on this device, and the removal of the account, asked first.
void AuthorSignIn(Engine::World& world, const UiFonts& fonts, UI::Menu::SignInMenu& menu);

} // namespace Game::Authoring
