#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Button.h"
#include "ui/Menu/Menu.h"

namespace Game::UI::Menu {

/// What the sign-in screen cannot work without, handed to it as it is made.
struct SignInMenuParts {
    Engine::Ref<Engine::UI::Button> appleSignIn;
    Engine::Ref<Engine::UI::Button> appleSignOut;
    /// Shown while signed out.
    Engine::Ref<Engine::UI::Button> googleSignIn;
    /// Shown while signed in.
    Engine::Ref<Engine::UI::Button> googleSignUut;
    /// Asks to remove the account's cloud data; shown while signed in.
    Engine::Ref<Engine::UI::Button> removeUserButton;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Button> afterUserRemoveOkButton;
    /// The message shown after the account was removed.
    Engine::Ref<Engine::GameObject> removeUserPopUp;
    /// The panel that asks to confirm the removal.
    Engine::Ref<Engine::GameObject> confirmUserRemoving;
    /// Shown when this build has no sign-in set up.
    Engine::Ref<Engine::GameObject> notSetUpNotice;
    /// Shown when signing in cannot work on this device.
    Engine::Ref<Engine::GameObject> notOnThisDeviceNotice;
};

/// Where the player signs in with Google or Apple, signs out, or removes
/// the account's cloud data; it opens over the level-choice screen and its
/// close button uncovers that again. The account manager (AuthManager) does
/// the work; a sign-in started here ends with the account manager opening
/// the level-choice screen.
///
/// Each opening shows the buttons for the signed-in flag as it is then (it
/// does not follow later changes while open, but its own sign-out buttons
/// show the signed-out ones at once), and, where signing in cannot work in
/// this build or on this device, a notice saying why in place of working
/// sign-in buttons. Closing always hides the removal panel and the
/// after-removal message.
class SignInMenu : public Menu, public SignInMenuParts {
public:
    using Parts = SignInMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit SignInMenu(Parts parts);

    void Open() override;
    void Close() override;
    /// Shows the buttons of the signed-in state, and the notice where
    /// signing in cannot work.
    void Init();

    void OnAppleSignInButtonClick();
    /// The account manager's Apple sign-out: the signed-in flag deleted,
    /// its user forgotten, the cloud session ended.
    void OnAppleSignOutInButtonClick();

private:
    void OnClickCloseButton();
    void OnClickOkButton();
    void ShowWhySignInIsUnavailable();
};

} // namespace Game::UI::Menu
