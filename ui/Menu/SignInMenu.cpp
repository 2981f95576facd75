#include "ui/Menu/SignInMenu.h"

#include "accounts/AuthManager.h"
#include "economy/DataStorage.h"
#include "platform/engine/Log.h"
#include "platform/engine/PrintableText.h"
#include "ui/Menu/MenuManager.h"

#include <string>

namespace Game::UI::Menu {
namespace {

void SetActive(const Engine::Ref<Engine::UI::Button>& button, bool active) {
    if (button) {
        button->GetGameObject().SetActive(active);
    }
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

std::string NameOf(const Engine::Ref<Engine::UI::Button>& button) {
    return button ? button->GetGameObject().Name() : std::string("null");
}

} // namespace

void SignInMenu::Open() {
    Init();
    Menu::Open();
    for (const auto* button : {&afterUserRemoveOkButton, &closeButton}) {
        if (!*button) {
            Engine::Log::Error("SignInMenu: the close or the after-removal button is not authored");
            return;
        }
    }
    // Once: opening over an open sign-in screen still makes one tap act once.
    afterUserRemoveOkButton->onClick.AttachOnce<&SignInMenu::OnClickOkButton>(this);
    closeButton->onClick.AttachOnce<&SignInMenu::OnClickCloseButton>(this);
}

void SignInMenu::Close() {
    if (closeButton) {
        closeButton->onClick.Detach<&SignInMenu::OnClickCloseButton>(this);
    }
    if (afterUserRemoveOkButton) {
        afterUserRemoveOkButton->onClick.Detach<&SignInMenu::OnClickOkButton>(this);
    }
    SetActive(removeUserPopUp, false);
    SetActive(confirmUserRemoving, false);
    Menu::Close();
}

void SignInMenu::Init() {
    AuthManager* accounts = AuthManager::Instance();
    if (!accounts) {
        Engine::Log::Error("SignInMenu: there is no account manager");
        return;
    }
    const bool signedIn = Mechanics::DataStorage::GetInt(accounts->IS_USER_LOGED_IN) == 1;
    if (!signedIn) {
        Engine::Log::Info(accounts->GetGameObject().Name());
        Engine::Log::Info(NameOf(googleSignIn));
        Engine::Log::Info(NameOf(googleSignUut));
    }
    SetActive(googleSignIn, !signedIn);
    SetActive(googleSignUut, signedIn);
    SetActive(removeUserButton, signedIn);
    ShowWhySignInIsUnavailable();
    Services::CloudAuth* auth = accounts->Auth();
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("Current user: " + Engine::InlineText(Services::ToString(auth ? auth->CurrentUser() : nullptr)));
}

void SignInMenu::ShowWhySignInIsUnavailable() {
    const auto reason = AuthManager::Instance()->SignInUnavailableReason();
    SetActive(notSetUpNotice, reason == AuthManager::SignInUnavailable::NotSetUp);
    SetActive(notOnThisDeviceNotice, reason == AuthManager::SignInUnavailable::NotOnThisDevice);
    for (const auto* button : {&googleSignIn, &appleSignIn}) {
        if (*button) {
            (*button)->interactable = !reason.has_value();
        }
    }
}

void SignInMenu::OnClickCloseButton() {
    Close();
}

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
