/*
 * Builds a sign-in screen's buttons, notices and removal panels below the given canvas and returns
 * them as the Parts for SignInMenu.
 */
#pragma once

#include "platform/engine/GameObject.h"
#include "tests/support/UiBuilder.h"
#include "ui/Menu/SignInMenu.h"

namespace Testing {

/// Every part of a sign-in screen on `screen` (a canvas): its buttons, and
/// its notices and removal panels, hidden.
inline Game::UI::Menu::SignInMenu::Parts SignInScreenParts(UiBuilder& build, Engine::GameObject& screen) {
    Game::UI::Menu::SignInMenu::Parts parts;
    parts.googleSignIn = build.Button("google sign-in", screen, {100, 1500, 400, 130});
    parts.googleSignUut = build.Button("google sign-out", screen, {100, 1350, 400, 130});
    parts.appleSignIn = build.Button("apple sign-in", screen, {580, 1500, 400, 130});
    parts.appleSignOut = build.Button("apple sign-out", screen, {580, 1350, 400, 130});
    parts.removeUserButton = build.Button("remove", screen, {100, 1200, 400, 130});
    parts.closeButton = build.Button("close", screen, {580, 1200, 400, 130});
    Engine::GameObject& removed = build.Element("removed", screen, {100, 600, 880, 400});
    // A child of the removed panel, not of the screen, so it is hidden with that panel and needs
    // no entry in the loop below.
    parts.afterUserRemoveOkButton = build.Button("ok", removed, {340, 650, 400, 130});
    parts.removeUserPopUp = removed;
    parts.confirmUserRemoving = build.Element("confirm", screen, {100, 600, 880, 400});
    // This notice and the next take the same rectangle, so they would overlap if both were shown.
    parts.notSetUpNotice = build.Element("not set up", screen, {100, 1000, 880, 150});
    parts.notOnThisDeviceNotice = build.Element("not on this device", screen, {100, 1000, 880, 150});
    // Pointers to the fields, so that the loop works on the Refs in parts rather than on copies.
    for (const Engine::Ref<Engine::GameObject>* hidden :
         {&parts.removeUserPopUp, &parts.confirmUserRemoving, &parts.notSetUpNotice, &parts.notOnThisDeviceNotice}) {
        (*hidden)->SetActive(false);
    }
    return parts;
}

} // namespace Testing
