#pragma once

#include "gameplay/Data/GameLevelData.h"
#include "gameplay/Data/StartLevelSettings.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/services/ShareSheet.h"
#include "platform/ui/Button.h"
#include "ui/Menu/LevelChoose/LevelBanner.h"
#include "ui/Menu/Menu.h"
#include "ui/PopUps/LevelSettingsPopUp.h"

#include <string>
#include <vector>

namespace Game::UI::Menu::LevelChoose {

/// What the level choice cannot work without, handed to it as it is made.
struct LevelChooseMenuParts {
    Engine::Template<LevelBanner> bannerTemplate;
    Engine::Ref<Engine::GameObject> bannersParent;
    Engine::Ref<Engine::UI::Button> shareButton;
    Engine::Ref<PopUps::LevelSettingsPopUp> levelSettingsPopUp;
    Engine::Ref<Engine::UI::Button> signInButton;
    /// The catalogue's levels, and the play a tile's settings start.
    Engine::Ref<Mechanics::GamePlay::Level::GameLevelLoadManager> levelLoadManager;
};

/// The home screen: one tile per level of the catalogue, in catalogue
/// order, built afresh on every opening and deleted on every closing; a tap
/// on a tile shows the level settings pop-up, whose confirmation plays that
/// level. Also a share button (the store page link), a sign-in button (the
/// sign-in screen opens over this one) and a history button (the owner's
/// history of plays).
class LevelChooseMenu : public Menu, public LevelChooseMenuParts {
public:
    using Parts = LevelChooseMenuParts;

    /// Checks the parts once: a screen without one says so on the log.
    explicit LevelChooseMenu(Parts parts);

    // Authored; none: no way to the history from here.
    Engine::Ref<Engine::UI::Button> historyButton;
    /// Shared on every platform but iPhone.
    std::string androidUrl = "https://play.google.com/store/apps/details?id=com.pounce.game";
    /// Shared on iPhone.
    std::string iosUrl = "https://apps.apple.com/app/id0000000000";

    void Open() override;
    void Close() override;
    void Init();

    void OnClickSignInButton();
    void OnClickHistoryButton();
    void ShareClicked();
    void PlayLevel(const Mechanics::Data::StartLevelSettings& startLevelSettings);

    /// The tiles of this opening, in catalogue order; empty while closed.
    const std::vector<Engine::Ref<LevelBanner>>& SpawnedLevelBanners() const { return spawnedlevelBanners; }

protected:
    void Inject(const Engine::Container& container) override;

private:
    void Instantiated_OnClicked(LevelBanner& sender, LevelBanner& e);
    void LevelSettingsPopUp_OnSubmit(PopUps::LevelSettingsPopUp& sender, const Mechanics::Data::StartLevelSettings& e);
    void LevelSettingsPopUp_OnClosed();
    void UnsubscribeFromPopUp();

    std::vector<Engine::Ref<LevelBanner>> spawnedlevelBanners;
    Engine::Ref<Services::ShareSheet> shareSheet;
    Mechanics::Data::GameLevelDataAsset tempData;
};

} // namespace Game::UI::Menu::LevelChoose
