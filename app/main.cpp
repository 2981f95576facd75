#include "app/AssetsFolder.h"
#include "app/DesktopAccountServices.h"
#include "app/DesktopAdServices.h"
#include "app/DesktopOptions.h"
#include "app/DesktopServices.h"
#include "app/DesktopStartup.h"
#include "app/GameScene.h"
#include "app/GameSettings.h"
#include "app/LevelCatalogue.h"
#include "app/ScratchFolder.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    std::string error;
    auto parsed = Game::DesktopOptions::Parse(argc, argv, error);
    if (!parsed) {
        std::cerr << "pounce: " << error << "\n" << Game::DesktopOptions::Usage() << "\n";
        return 2;
    }
    const Game::DesktopOptions options = Game::ForThisMachine(*parsed);

    // The demo plays with coins of its own: the player's preferences file is
    // never touched.
    std::unique_ptr<Game::ScratchFolder> demoData;
    std::filesystem::path preferences = Game::DesktopServices::PreferencesPath();
    if (options.demo) {
        demoData = std::make_unique<Game::ScratchFolder>();
        preferences = demoData->Path().empty() ? std::filesystem::path() : demoData->Path() / "preferences.json";
    }
    const Game::DesktopServices services(preferences);
    if (options.seed) {
        Engine::Random::Seed(*options.seed);
    }

    const auto assets = Game::FindAssetsFolder(argv[0]);
    const auto settings = Game::GameSettings::Load(assets);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets), settings);
    Engine::World world(options.Screen());
    const Game::DesktopAdServices adServices(world, settings, services.Preferences());
    const Game::DesktopAccountServices accountServices;
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    return Game::RunDesktop(world, options, assets);
}
