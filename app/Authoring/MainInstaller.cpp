#include "app/Authoring/MainInstaller.h"

#include "accounts/AuthManager.h"
#include "accounts/IAccountScreens.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/ILevelScreens.h"
#include "platform/engine/Container.h"
#include "ui/Menu/MenuManager.h"

namespace Game {

void MainInstaller::InstallBindings(Engine::Container& container) {
    container.BindInstance(*menuManager);
    // The level play sees the screen manager only as the screens it opens.
    container.BindInstance<Mechanics::GamePlay::Level::ILevelScreens>(*menuManager);
    container.BindInstance(*gamePlaceManager);
    container.BindInstance(*levelLoadManager);
    container.BindInstance(*authManager);
    // The account manager sees it only as the screens it opens.
    container.BindInstance<Accounts::IAccountScreens>(*menuManager);
}

} // namespace Game
