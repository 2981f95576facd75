/*
 * Builds a tile for each level when the screen opens and carries a tap through to a play: the
 * tapped tile's data goes into tempData, the settings pop-up is filled from it, and the pop-up's
 * submit sends tempData and the chosen settings to levelLoadManager. Open and Close are a pair:
 * Init adds to spawnedlevelBanners without emptying it, and Close empties it and detaches the
 * screen's buttons.
 */
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"

#include "platform/engine/Container.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/services/CurrentPlatform.h"
#include "ui/Menu/MenuManager.h"
#include "ui/RequiredParts.h"

#include <utility>

namespace Game::UI::Menu::LevelChoose {

// The checks read the inherited members, because parts has already been moved from.
LevelChooseMenu::LevelChooseMenu(Parts parts) : LevelChooseMenuParts(std::move(parts)) {
    CheckParts("LevelChooseMenu", {{"bannerTemplate", bool(bannerTemplate)},
                                   {"bannersParent", bool(bannersParent)},
                                   {"shareButton", bool(shareButton)},
                                   {"levelSettingsPopUp", bool(levelSettingsPopUp)},
                                   {"signInButton", bool(signInButton)},
                                   {"levelLoadManager", bool(levelLoadManager)}});
}

void LevelChooseMenu::Inject(const Engine::Container& container) {
    shareSheet = container.Resolve<Services::ShareSheet>();
}

void LevelChooseMenu::Open() {
    Menu::Open();
    Init();
}

void LevelChooseMenu::Init() {
    signInButton->onClick.AttachOnce<&LevelChooseMenu::OnClickSignInButton>(this);
    shareButton->onClick.AttachOnce<&LevelChooseMenu::ShareClicked>(this);
    // The one button that may be empty: it is not among the checked parts, so each use tests it.
    if (historyButton) {
        historyButton->onClick.AttachOnce<&LevelChooseMenu::OnClickHistoryButton>(this);
    }
    for (const Mechanics::Data::GameLevelDataAsset& entry : levelLoadManager->GameLevelDatas()) {
        LevelBanner& tile = GetWorld().Instantiate(bannerTemplate, &bannersParent->GetTransform());
        tile.Init(entry);
        tile.OnClicked.Subscribe<&LevelChooseMenu::Instantiated_OnClicked>(this);
        spawnedlevelBanners.emplace_back(tile);
    }
}

// The manager also closes screens that are not open; the tile list is then empty and the loop does
// nothing. For an object being torn down Menu::Close returns early, yet the cleanup below still
// runs.
void LevelChooseMenu::Close() {
    Menu::Close();
    for (const Engine::Ref<LevelBanner>& tile : spawnedlevelBanners) {
        if (tile) {
            tile->OnClicked.Unsubscribe<&LevelChooseMenu::Instantiated_OnClicked>(this);
            tile->Delete();
        }
    }
    spawnedlevelBanners.clear();
    shareButton->onClick.Detach<&LevelChooseMenu::ShareClicked>(this);
    signInButton->onClick.Detach<&LevelChooseMenu::OnClickSignInButton>(this);
    if (historyButton) {
        historyButton->onClick.Detach<&LevelChooseMenu::OnClickHistoryButton>(this);
    }
}

// Leaves this screen and its tiles in place, as the manager opens sign-in without closing the
// others.
void LevelChooseMenu::OnClickSignInButton() {
    MyMenuManager()->OpenSignInMenu();
}

// Closes this screen from inside its own button's click: the manager's CloseAll reaches Close,
// which detaches this very handler and deletes the tiles before the call returns.
void LevelChooseMenu::OnClickHistoryButton() {
    MyMenuManager()->OpenHistoryMenu();
}

void LevelChooseMenu::ShareClicked() {
    const std::string& link =
        Services::CurrentPlatform() == Services::RuntimePlatform::IPhonePlayer ? iosUrl : androidUrl;
    if (!shareSheet) {
        Engine::Log::Error("Share: this device has no share sheet");
        return;
    }
    shareSheet->ShareLink(link);
}

// Uses the level of the last tapped tile, so a tap has to come first.
void LevelChooseMenu::PlayLevel(const Mechanics::Data::StartLevelSettings& startLevelSettings) {
    levelLoadManager->LoadLevel(tempData, startLevelSettings);
}

void LevelChooseMenu::Instantiated_OnClicked(LevelBanner&, LevelBanner& e) {
    tempData = e.MyData();
    if (tempData) {
        levelSettingsPopUp->InitFor(*tempData);
    } else {
        levelSettingsPopUp->Init();
    }
    // Once: two taps before the pop-up closes must not play twice.
    levelSettingsPopUp->OnSubmit.SubscribeOnce<&LevelChooseMenu::LevelSettingsPopUp_OnSubmit>(this);
    levelSettingsPopUp->OnClosed.SubscribeOnce<&LevelChooseMenu::LevelSettingsPopUp_OnClosed>(this);
}

void LevelChooseMenu::LevelSettingsPopUp_OnSubmit(PopUps::LevelSettingsPopUp&,
                                                  const Mechanics::Data::StartLevelSettings& e) {
    PlayLevel(e);
}

void LevelChooseMenu::LevelSettingsPopUp_OnClosed() {
    UnsubscribeFromPopUp();
}

// Drops both subscriptions once the pop-up closes, so it stops reporting to this screen until the
// next tap.
void LevelChooseMenu::UnsubscribeFromPopUp() {
    levelSettingsPopUp->OnSubmit.Unsubscribe<&LevelChooseMenu::LevelSettingsPopUp_OnSubmit>(this);
    levelSettingsPopUp->OnClosed.Unsubscribe<&LevelChooseMenu::LevelSettingsPopUp_OnClosed>(this);
}

} // namespace Game::UI::Menu::LevelChoose
