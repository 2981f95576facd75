#pragma once

#include "app/Content/LevelCatalogue.h"
#include "app/Content/SoundCatalogue.h"

namespace Engine {
class World;
}
namespace Game::Mechanics::GamePlay {
class GamePlaceManager;
namespace Level {
class GameLevelLoadManager;
class LevelManager;
class PawPrintRecorder;
} // namespace Level
} // namespace Game::Mechanics::GamePlay

namespace Game::Authoring {

/// The gameplay objects other parts of the scene refer to.
struct GameplayObjects {
    Mechanics::GamePlay::GamePlaceManager& playField;
    Mechanics::GamePlay::Level::LevelManager& levelManager;
    Mechanics::GamePlay::Level::GameLevelLoadManager& levelLoader;
    Mechanics::GamePlay::Level::PawPrintRecorder& pawPrints;
};

/// The camera, background, play field, catchable pools and level play of
/// the game scene, with the catchables' calls from `sounds`.
GameplayObjects AuthorGameplay(Engine::World& world, const LevelCatalogue& catalogue, const SoundCatalogue& sounds);

} // namespace Game::Authoring
