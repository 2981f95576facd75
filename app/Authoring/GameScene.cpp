/*
 * Assembles the whole scene in dependency order from the catalogue, settings and sounds, which it
 * only reads. Gameplay and ads come before the screens, which take parts of both, and the
 * installer comes last because it refers to managers made by the earlier steps.
 */
#include "app/Authoring/GameScene.h"

#include "accounts/AuthManager.h"
#include "ads/GlobalAdsManager.h"
#include "app/Authoring/AccountsAuthoring.h"
#include "app/Authoring/AdsAuthoring.h"
#include "app/Authoring/EconomyAuthoring.h"
#include "app/Authoring/GameplayAuthoring.h"
#include "app/Authoring/MainInstaller.h"
#include "app/Authoring/ScreensAuthoring.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/Menu/MenuManager.h"

namespace Game {

void GameScene::Build(Engine::World& world) const {
    sounds_.MixInto(world);
    Authoring::AuthorEconomy(world);
    const Ads::GlobalAdsManager& ads = Authoring::AuthorAds(world, settings_.ads);
    AuthManager& authManager = Authoring::AuthorAccounts(world, settings_.cloud);
    const Authoring::GameplayObjects gameplay = Authoring::AuthorGameplay(world, catalogue_, sounds_);
    // Dereferences the request manager, so AuthorAds must already have set it.
    UI::Menu::MenuManager& menuManager =
        Authoring::AuthorScreens(world, gameplay, settings_, sounds_, *ads.uMPRequestManager);

    auto& installer = world.CreateObject("Installer").AddComponent<MainInstaller>();
    // InstallBindings dereferences all four references, so each must be set before it runs.
    installer.menuManager = menuManager;
    installer.gamePlaceManager = gameplay.playField;
    installer.levelLoadManager = gameplay.levelLoader;
    installer.authManager = authManager;
}

} // namespace Game
