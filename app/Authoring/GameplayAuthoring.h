#pragma once

#include "app/Content/LevelCatalogue.h"

namespace Engine {
class World;
}
namespace Game::Mechanics::GamePlay {
class GamePlaceManager;
namespace Level {
class GameLevelLoadManager;
class LevelManager;
} // namespace Level
} // namespace Game::Mechanics::GamePlay

namespace Game::Authoring {

/// The gameplay objects other parts of the scene refer to.
struct GameplayObjects {
    Mechanics::GamePlay::GamePlaceManager& playField;
    Mechanics::GamePlay::Level::LevelManager& levelManager;
    Mechanics::GamePlay::Level::GameLevelLoadManager& levelLoader;
};

/// The camera, background, play field, catchable pools and level play of
/// the game scene.
GameplayObjects AuthorGameplay(Engine::World& world, const LevelCatalogue& catalogue);

} // namespace Game::Authoring
