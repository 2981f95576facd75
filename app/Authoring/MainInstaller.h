#pragma once

#include "platform/engine/Installer.h"
#include "platform/engine/Ref.h"

namespace Game::Mechanics::GamePlay {
class GamePlaceManager;
namespace Level {
class GameLevelLoadManager;
}
} // namespace Game::Mechanics::GamePlay
namespace Game::UI::Menu {
class MenuManager;
}
class AuthManager;

namespace Game {

/// The scene's composition root: hands the authored scene-level managers to
/// the container as single instances. It never makes them.
class MainInstaller final : public Engine::Installer {
public:
    // Authored.
    Engine::Ref<UI::Menu::MenuManager> menuManager;
    Engine::Ref<Mechanics::GamePlay::GamePlaceManager> gamePlaceManager;
    Engine::Ref<Mechanics::GamePlay::Level::GameLevelLoadManager> levelLoadManager;
    Engine::Ref<AuthManager> authManager;

    void InstallBindings(Engine::Container& container) override;
};

} // namespace Game
