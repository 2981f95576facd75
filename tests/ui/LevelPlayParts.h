#pragma once

#include "gameplay/CatchablesPopulationManager.h"
#include "gameplay/Level/GameLevelLoadManager.h"
#include "gameplay/Level/ILevelScreens.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Installer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"
#include "ui/Menu/MenuManager.h"

#include <memory>
#include <string>
#include <vector>

namespace Testing {

/// Binds what the screens and the level play receive: the screen manager
/// (also as the screens a play opens) and the level loader.
class ScreensInstaller final : public Engine::Installer {
public:
    Engine::Ref<Game::UI::Menu::MenuManager> manager;
    Engine::Ref<Game::Mechanics::GamePlay::Level::GameLevelLoadManager> loader;

    void InstallBindings(Engine::Container& container) override {
        container.BindInstance(*manager);
        container.BindInstance<Game::Mechanics::GamePlay::Level::ILevelScreens>(*manager);
        container.BindInstance(*loader);
    }
};

/// A real level play (population manager, level manager with a background,
/// loader) over `catalogue`, for the screens to drive.
struct LevelPlayParts {
    Game::Mechanics::GamePlay::CatchablesPopulationManager* spawner = nullptr;
    Game::Mechanics::GamePlay::Level::LevelManager* levelManager = nullptr;
    Game::Mechanics::GamePlay::Level::GameLevelLoadManager* loader = nullptr;

    static LevelPlayParts Build(Engine::World& world,
                                std::vector<Game::Mechanics::Data::GameLevelDataAsset> catalogue) {
        using namespace Game::Mechanics::GamePlay;
        LevelPlayParts parts;
        Engine::GameObject& level = world.CreateObject("level");
        parts.spawner = &level.AddComponent<CatchablesPopulationManager>();
        parts.levelManager = &level.AddComponent<Level::LevelManager>();
        parts.levelManager->spawner = *parts.spawner;
        parts.levelManager->backgroundRenderer =
            world.CreateObject("background").AddComponent<Engine::SpriteRenderer>();
        parts.loader = &level.AddComponent<Level::GameLevelLoadManager>();
        parts.loader->levelManager = *parts.levelManager;
        parts.loader->gameLevelDatas = std::move(catalogue);
        return parts;
    }

    /// Binds the screen manager and this loader.
    void Install(Engine::World& world, Game::UI::Menu::MenuManager& manager) const {
        auto& installer = world.CreateObject("installer").AddComponent<ScreensInstaller>();
        installer.manager = manager;
        installer.loader = *loader;
    }
};

/// A catalogue entry named `name`, with banner and background pictures of its own.
inline Game::Mechanics::Data::GameLevelDataAsset LevelNamed(const std::string& name) {
    using namespace Game::Mechanics;
    auto banner = std::make_shared<Engine::Sprite>();
    banner->path = "levels/" + name + "/banner.svg";
    auto background = std::make_shared<Engine::Sprite>();
    background->path = "levels/" + name + "/background.svg";
    return std::make_shared<Data::GameLevelData>(banner, background, "level_" + name,
                                                 std::make_shared<Guid::GuidAsset>(name),
                                                 std::make_shared<Guid::GuidAsset>(name));
}

} // namespace Testing
