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
#include "platform/services/ScreenServices.h"

#include <iostream>
#include <malloc.h>
#include <memory>

namespace {

// Pictures and frames are megabytes each. glibc serves blocks that big from
// the heap once one has been freed (its threshold follows the largest freed
// block), and keeps them resident after they are freed; from a fixed
// threshold on, each is mapped on its own and given back when freed.
constexpr int kMappedBlockBytes = 1 << 20;

} // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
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
    const auto settings =
        options.settings.empty() ? Game::GameSettings::Load(assets) : Game::GameSettings::LoadFile(options.settings);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets), settings);
    Engine::World world(options.Screen());
    const Game::DesktopAdServices adServices(world, settings, services.Preferences());
    // The demo's sign-in, like its coins, stays in its own folder.
    using Places = Services::DesktopSession::DesktopSessionStore::Places;
    Game::DesktopAccountServices accountServices(world, settings.cloud,
                                                 Game::DesktopAccountServices::SessionFileBeside(preferences),
                                                 options.demo ? Places::FileOnly : Places::SecretStoreOrFile);
    world.SetSceneBindings(Services::BindScreenServices);
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    const int exitCode = Game::RunDesktop(world, options, assets, Game::FindBakedPictures(argv[0]));
    accountServices.FinishRequests(std::chrono::seconds(5));
    // The scene's components hold the services: they go first.
    world.DestroyEverything();
    return exitCode;
}
