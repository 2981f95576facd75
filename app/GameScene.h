#pragma once

#include "app/LevelCatalogue.h"

namespace Engine {
class World;
}

namespace Game {

/// The authored game scene (scene 0): every object, component and authored
/// value of the game, wired as the game expects.
class GameScene {
public:
    explicit GameScene(LevelCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

    void Build(Engine::World& world) const;

private:
    LevelCatalogue catalogue_;
};

} // namespace Game
