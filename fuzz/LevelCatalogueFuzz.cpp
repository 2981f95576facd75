// The level catalogue (levels.json): never a crash, and every level kept
// has a background the game can draw.
#include "app/Content/LevelCatalogue.h"

#include "fuzz/FuzzTarget.h"

#include <cmath>

POUNCE_FUZZ_TARGET(input) {
    const Game::LevelCatalogue catalogue = Game::LevelCatalogue::ParseLevels(input, "levels.json");
    for (const auto& level : catalogue.levels) {
        const Engine::Sprite& background = *level->BackgroundImage();
        Fuzz::Require(background.pixelWidth > 0 && background.pixelHeight > 0, "a background has a size");
        Fuzz::Require(std::isfinite(background.pixelsPerUnit) && background.pixelsPerUnit > 0.0f,
                      "a background has a scale");
        Fuzz::Require(level->CatchableGuid() != nullptr, "a level names its kind");
    }
}
