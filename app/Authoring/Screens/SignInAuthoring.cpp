#include "app/Authoring/Screens/SignInAuthoring.h"

#include "accounts/AuthManager.h"
#include "platform/services/RuntimePlatform.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/Menu/SignInMenu.h"
#include "ui/ShowOnlyTargetPlatform.h"

#include <functional>
#include <string>
#include <utility>

namespace Game::Authoring {

using Engine::GameObject;
using Engine::World;
using Engine::UI::Color;
using Engine::UI::TextAnchor;
using UI::Menu::SignInMenu;

namespace {

constexpr LabelStyle kSignInMessage{46.0f, kInk};
constexpr LabelStyle kNotice{40.0f, kBrown};
constexpr LabelStyle kAccountCaption{44.0f, kInk};
constexpr Engine::Vector2 kAccountRow{640, kLeastTouch};

/// One row of the sign-in screen's account buttons: a round icon, its
/// caption to the right.
Engine::UI::Button& AccountButton(World& world, GameObject& rows, const char* name, const std::string& icon,
                                  const std::string& key) {
    return IconButton(world, rows, name, At({0.5f, 0.5f}, kAccountRow), icon, key, Caption::Right, kAccountCaption);
}

/// A question or message over the sign-in screen, hidden until shown: its
/// own shade and a wide panel with the text.
struct SignInNotice {
    GameObject& notice;
    GameObject& panel;
};
SignInNotice AuthorSignInNotice(World& world, GameObject& screen, const char* name, const std::string& key) {
    GameObject& notice = UiObject(world, screen, name, Fill());
    GameObject& panel = PopUpPanel(world, notice, {1000, 640}, true);
    Label(world, panel, "Message", At({0.5f, 1.0f}, {860, 280}, {0, -60}, {0.5f, 1.0f}), kBody, key);
    notice.SetActive(false);
    return {notice, panel};
}

/// An authored handler that shows or hides `object`.
std::function<void()> SetActiveOnClick(GameObject& object, bool active) {
    return [target = Engine::Ref<GameObject>(object), active] {
        if (target) {
            target->SetActive(active);
        }
    };
}

template <auto Operation>
void CallAccountManager() {
    // The manager of the whole run: the one authored into this scene may be
    // a copy that a later load brought and that has destroyed itself.
    if (AuthManager* accounts = AuthManager::Instance()) {
        (accounts->*Operation)();
    }
}

} // namespace

SignInMenu& AuthorSignIn(World& world, GameObject& screen, const UiFonts& fonts) {
    SignInMenu::Parts parts;
    // Upright one column; on a landscape screen the words on the left and
    // the buttons on the right.
    GameObject& panel = PopUpPanel(world, screen, {860, 1300}, false, Engine::Vector2{1640, 900});
    const auto place = [](Engine::Vector2 size, Engine::Vector2 upright, Engine::Vector2 landscape) {
        return Turning(At({0.5f, 0.5f}, size, upright), At({0.5f, 0.5f}, size, landscape));
    };
    Label(world, panel, "Title", At({0.5f, 1.0f}, {760, 120}, {0, -50}, {0.5f, 1.0f}), kPanelTitle, "sign_in_title");
    Label(world, panel, "Message", place({740, 220}, {0, 360}, {-380, 100}), kSignInMessage, "sign_in_message");
    const Place noticePlace = place({740, 190}, {0, 160}, {-380, -160});
    Engine::UI::Text& notSetUp = Label(world, panel, "Not Set Up Notice", noticePlace, kNotice, "sign_in_not_set_up");
    Engine::UI::Text& notOnDevice =
        Label(world, panel, "Not On This Device Notice", noticePlace, kNotice, "sign_in_not_on_device");
    parts.notSetUpNotice = notSetUp.GetGameObject();
    parts.notOnThisDeviceNotice = notOnDevice.GetGameObject();

    // One column of the buttons shown now, in the middle of their room.
    GameObject& rows = UiObject(world, panel, "Account Buttons", place({700, 482}, {0, -160}, {400, 40}));
    auto& grid = rows.AddComponent<Engine::UI::GridLayoutGroup>();
    grid.cellSize = kAccountRow;
    grid.spacing = {0, 10};
    grid.constraintCount = 1;
    grid.childAlignment = TextAnchor::MiddleCenter;
    parts.googleSignIn =
        AccountButton(world, rows, "Google Sign In Button", "ui/button_signin.svg", "sign_in_google_button");
    parts.googleSignUut =
        AccountButton(world, rows, "Google Sign Out Button", "ui/button_signout.svg", "sign_in_sign_out_button");
    parts.appleSignIn =
        AccountButton(world, rows, "Apple Sign In Button", "ui/button_signin.svg", "sign_in_apple_button");
    parts.appleSignOut =
        AccountButton(world, rows, "Apple Sign Out Button", "ui/button_signout.svg", "sign_in_apple_sign_out_button");
    parts.removeUserButton =
        AccountButton(world, rows, "Remove Account Button", "ui/button_remove.svg", "sign_in_remove_button");
    parts.googleSignIn->onClick.AttachAuthored(CallAccountManager<&AuthManager::SignInWithGoogle>);
    parts.googleSignUut->onClick.AttachAuthored(CallAccountManager<&AuthManager::SignOutFromGoogle>);
    for (const auto* apple : {&parts.appleSignIn, &parts.appleSignOut}) {
        (*apple)->GetGameObject().AddComponent<ShowOnlyTargetPlatform>().targetPlatforms = {
            Services::RuntimePlatform::IPhonePlayer};
    }
    parts.closeButton =
        IconButton(world, panel, "Close Button",
                   Turning(At({0.5f, 0.0f}, {260, 200}, {0, 150}), At({0.5f, 0.0f}, {260, 200}, {400, 150})),
                   "ui/button_close.svg", "sign_in_close_button", Caption::Below, kCaptionOnPanel);

    // Removing the account: a question first, then the message once asked.
    const SignInNotice confirm = AuthorSignInNotice(world, screen, "Confirm Removal", "sign_in_remove_confirm");
    const SignInNotice removed = AuthorSignInNotice(world, screen, "Account Removed", "sign_in_removed");
    parts.confirmUserRemoving = confirm.notice;
    parts.removeUserPopUp = removed.notice;
    Engine::UI::Button& remove =
        IconButton(world, confirm.panel, "Remove Button", At({0.5f, 0.0f}, {300, 220}, {-190, 170}),
                   "ui/button_remove.svg", "sign_in_remove_yes", Caption::Below, kCaptionOnPanel);
    Engine::UI::Button& keep = IconButton(world, confirm.panel, "Keep Button", At({0.5f, 0.0f}, {300, 220}, {190, 170}),
                                          "ui/button_close.svg", "sign_in_remove_no", Caption::Below, kCaptionOnPanel);
    parts.afterUserRemoveOkButton =
        IconButton(world, removed.panel, "OK Button", At({0.5f, 0.0f}, {300, 220}, {0, 170}), "ui/button_ok.svg",
                   "sign_in_removed_ok", Caption::Below, kCaptionOnPanel);
    parts.removeUserButton->onClick.AttachAuthored(SetActiveOnClick(confirm.notice, true));
    keep.onClick.AttachAuthored(SetActiveOnClick(confirm.notice, false));
    remove.onClick.AttachAuthored(CallAccountManager<&AuthManager::RemoveGameUser>);
    remove.onClick.AttachAuthored(SetActiveOnClick(confirm.notice, false));
    remove.onClick.AttachAuthored(SetActiveOnClick(removed.notice, true));

    auto& menu = screen.AddComponent<SignInMenu>(std::move(parts));
    menu.appleSignIn->onClick.AttachAuthored<&SignInMenu::OnAppleSignInButtonClick>(&menu);
    menu.appleSignOut->onClick.AttachAuthored<&SignInMenu::OnAppleSignOutInButtonClick>(&menu);
    // Signed out, the screen offers the sign-in at once, and no removal of
    // an account that is no longer signed in here.
    for (const auto* signOut : {&menu.googleSignUut, &menu.appleSignOut}) {
        (*signOut)->onClick.AttachAuthored<&SignInMenu::Init>(&menu);
    }
    AddFontSetter(screen, fonts);
    return menu;
}

} // namespace Game::Authoring
