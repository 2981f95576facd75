#include "app/AssetsFolder.h"
#include "app/DesktopAdServices.h"
#include "app/DesktopOptions.h"
#include "app/DesktopScreenServices.h"
#include "app/DesktopServices.h"
#include "app/DesktopStartup.h"
#include "app/GameScene.h"
#include "app/GameSettings.h"
#include "app/LevelCatalogue.h"
#include "platform/engine/World.h"

#include <iostream>

int main(int argc, char** argv) {
    std::string error;
    const auto options = Game::DesktopOptions::Parse(argc, argv, error);
    if (!options) {
        std::cerr << "pounce: " << error << "\n" << Game::DesktopOptions::Usage() << "\n";
        return 2;
    }
    const Game::DesktopServices services;
    const auto assets = Game::FindAssetsFolder(argv[0]);
    const auto settings = Game::GameSettings::Load(assets);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets), settings);

    Engine::World world(options->Screen());
    const Game::DesktopScreenServices screenServices(world, assets);
    const Game::DesktopAdServices adServices(world, settings, services.Preferences());
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    return Game::RunDesktop(world, *options, assets);
}
