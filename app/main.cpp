#include "app/AssetsFolder.h"
#include "app/DesktopAdServices.h"
#include "app/DesktopOptions.h"
#include "app/DesktopServices.h"
#include "app/DesktopStartup.h"
#include "app/GameScene.h"
#include "app/GameSettings.h"
#include "app/LevelCatalogue.h"
#include "app/LogFile.h"
#include "app/ScratchFolder.h"
#include "app/SoundCatalogue.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

#include <iostream>
#include <memory>

int main(int argc, char** argv) {
    // Every line of the run, from the first; the file opens once the data folder is known.
    Game::LogFile logFile;
    std::string error;
    auto parsed = Game::DesktopOptions::Parse(argc, argv, error);
    if (!parsed) {
        std::cerr << "pounce: " << error << "\n(pounce --help lists the options)\n";
        return 2;
    }
    if (parsed->help) {
        std::cout << Game::DesktopOptions::Usage() << "\n";
        return 0;
    }
    Engine::Log::SetConsoleLevel(parsed->ConsoleShowsEverything() ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    const Game::DesktopOptions options = Game::ForThisMachine(*parsed);

    // A run that plays by itself keeps its coins and log in a folder of its
    // own, unless told where: the player's preferences are never touched.
    std::unique_ptr<Game::ScratchFolder> scratch;
    std::filesystem::path data = options.dataDir;
    if (data.empty() && options.PlaysByItself()) {
        scratch = std::make_unique<Game::ScratchFolder>();
        data = scratch->Path();
    } else if (data.empty()) {
        data = Game::DesktopServices::DataFolder();
    }
    const Game::DesktopServices services(Game::DesktopServices::PreferencesIn(data));
    // The copy that holds the folder keeps its log there; another one leaves it alone.
    if (!data.empty() && !services.AnotherCopyHoldsTheData()) {
        logFile.OpenIn(data);
    }
    if (options.seed) {
        Engine::Random::Seed(*options.seed);
    }

    const auto assets = Game::FindAssetsFolder(argv[0]);
    const auto settings = Game::GameSettings::Load(assets);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets), settings, Game::SoundCatalogue::Load(assets));
    Engine::World world(options.Screen());
    const Game::DesktopAdServices adServices(world, settings, services.Preferences());
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    return Game::RunDesktop(world, options, assets);
}
