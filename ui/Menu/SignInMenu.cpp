/*
 * Sets the sign-in screen's buttons and notices from the stored signed-in flag and the account
 * manager's reason for sign-in being unavailable, and passes Apple taps on to that manager. Open
 * and Close attach and detach the handlers of the OK and close buttons.
 */
#include "ui/Menu/SignInMenu.h"

#include "accounts/AuthManager.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/PrintableText.h"
#include "ui/Menu/MenuManager.h"
#include "ui/RequiredParts.h"

#include <string>
#include <utility>

namespace Game::UI::Menu {
SignInMenu::SignInMenu(Parts parts) : SignInMenuParts(std::move(parts)) {
    CheckParts("SignInMenu", {{"appleSignIn", bool(appleSignIn)},
                              {"appleSignOut", bool(appleSignOut)},
                              {"googleSignIn", bool(googleSignIn)},
                              {"googleSignUut", bool(googleSignUut)},
                              {"removeUserButton", bool(removeUserButton)},
                              {"closeButton", bool(closeButton)},
                              {"afterUserRemoveOkButton", bool(afterUserRemoveOkButton)},
                              {"removeUserPopUp", bool(removeUserPopUp)},
                              {"confirmUserRemoving", bool(confirmUserRemoving)},
                              {"notSetUpNotice", bool(notSetUpNotice)},
                              {"notOnThisDeviceNotice", bool(notOnThisDeviceNotice)}});
}

// Init runs before the object is activated, so the screen appears with its buttons already set.
void SignInMenu::Open() {
    Init();
    Menu::Open();
    // Once: opening over an open sign-in screen still makes one tap act once.
    afterUserRemoveOkButton->onClick.AttachOnce<&SignInMenu::OnClickOkButton>(this);
    closeButton->onClick.AttachOnce<&SignInMenu::OnClickCloseButton>(this);
}

// The manager's CloseAll calls this on closed screens too, so each step has to be harmless when
// repeated. Hiding the two removal panels here makes the next opening start without them, as Init
// does not touch them.
void SignInMenu::Close() {
    closeButton->onClick.Detach<&SignInMenu::OnClickCloseButton>(this);
    afterUserRemoveOkButton->onClick.Detach<&SignInMenu::OnClickOkButton>(this);
    removeUserPopUp->SetActive(false);
    confirmUserRemoving->SetActive(false);
    Menu::Close();
}

void SignInMenu::Init() {
    AuthManager* accounts = AuthManager::Instance();
    if (!accounts) {
        Engine::Log::Error("SignInMenu: there is no account manager");
        // Leaving here also skips ShowWhySignInIsUnavailable, which uses Instance() without
        // testing it; the buttons keep their earlier state and Open carries on.
        return;
    }
    const bool signedIn = Mechanics::DataStorage::GetInt(accounts->IS_USER_LOGED_IN) == 1;
    if (!signedIn) {
        Engine::Log::Info(accounts->GetGameObject().Name());
        Engine::Log::Info(googleSignIn->GetGameObject().Name());
        Engine::Log::Info(googleSignUut->GetGameObject().Name());
    }
    // One of the two Google buttons is active at a time: with a stored flag of 1, sign-out and
    // account removal show and sign-in hides; any other value does the reverse.
    googleSignIn->GetGameObject().SetActive(!signedIn);
    googleSignUut->GetGameObject().SetActive(signedIn);
    removeUserButton->GetGameObject().SetActive(signedIn);
    ShowWhySignInIsUnavailable();
    Services::CloudAuth* auth = accounts->Auth();
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Current user: " + Engine::InlineText(Services::ToString(auth ? auth->CurrentUser() : nullptr)));
}

// The reason is optional, and an empty optional equals neither value: both notices hide and both
// sign-in buttons accept taps. With NotSetUp the first notice shows, the second hides and both
// buttons are disabled.
void SignInMenu::ShowWhySignInIsUnavailable() {
    const auto reason = AuthManager::Instance()->SignInUnavailableReason();
    notSetUpNotice->SetActive(reason == AuthManager::SignInUnavailable::NotSetUp);
    notOnThisDeviceNotice->SetActive(reason == AuthManager::SignInUnavailable::NotOnThisDevice);
    googleSignIn->interactable = !reason.has_value();
    appleSignIn->interactable = !reason.has_value();
}

// Calls Close directly instead of going through the manager, so the screen underneath stays open.
void SignInMenu::OnClickCloseButton() {
    Close();
}

// The manager closes the listed screens, this one included, so the tap detaches its own handler
// before the level choice opens.
void SignInMenu::OnClickOkButton() {
    if (MenuManager* manager = MyMenuManager()) {
        manager->OpenLevelChooseMenu();
    }
}

void SignInMenu::OnAppleSignInButtonClick() {
    if (AuthManager* accounts = AuthManager::Instance()) {
        accounts->SignInWithApple();
    }
}

void SignInMenu::OnAppleSignOutInButtonClick() {
    if (AuthManager* accounts = AuthManager::Instance()) {
        accounts->SignOutFromApple();
    }
}

} // namespace Game::UI::Menu
