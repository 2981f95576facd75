#pragma once

#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Content/SoundCatalogue.h"

namespace Engine {
class World;
}

namespace Game {

/// The authored game scene (scene 0): every object, component and authored
/// value of the game, wired as the game expects.
class GameScene {
public:
    explicit GameScene(LevelCatalogue catalogue, GameSettings settings = {}, SoundCatalogue sounds = {})
        : catalogue_(std::move(catalogue)), settings_(std::move(settings)), sounds_(std::move(sounds)) {}

    void Build(Engine::World& world) const;

private:
    LevelCatalogue catalogue_;
    GameSettings settings_;
    SoundCatalogue sounds_;
};

} // namespace Game
