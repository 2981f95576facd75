#include "accounts/AuthManager.h"
#include "app/Authoring/GameScene.h"
#include "app/Content/AssetsFolder.h"
#include "app/Content/GameSettings.h"
#include "app/Content/LevelCatalogue.h"
#include "app/Content/SoundCatalogue.h"
#include "app/Desktop/DesktopAccountServices.h"
#include "app/Desktop/DesktopOptions.h"
#include "app/Desktop/DesktopServices.h"
#include "app/Desktop/DesktopStartup.h"
#include "app/Desktop/EndSignals.h"
#include "app/Desktop/LogFile.h"
#include "app/Desktop/ScratchFolder.h"
#include "app/StandIns/StandInAdServices.h"
#include "platform/engine/Log.h"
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
// Fixing that threshold also fixes the one at which free room at the top
// of the heap goes back to the system, at 128 KiB: the software renderer's
// temporary blocks of every frame (a turned sprite's picture) then went
// back and faulted in again, some forty system calls a frame. Room for a
// block that the heap serves stays.
constexpr int kKeptTopBytes = kMappedBlockBytes;
// Each thread's first block would open a heap of its own (a mapping, and
// its pages faulted in at the start, when the start-up's threads each take
// their first), and what a worker keeps (a font's glyphs, set labels) would
// pin that heap's room: one heap for every thread.
constexpr int kHeaps = 1;

} // namespace

int main(int argc, char** argv) {
    mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
    mallopt(M_ARENA_MAX, kHeaps);
    // Before SDL starts, which would otherwise take them as a close request;
    // a second signal that ends the process at once still writes the log.
    Game::EndSignals::Catch(&Game::LogFile::WriteOutFromASignal);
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
    const auto preferences = Game::DesktopServices::PreferencesIn(data);
    const Game::DesktopServices services(preferences);
    // The copy that holds the folder keeps its log there; another one leaves it alone.
    if (!data.empty() && !services.PlaysWithoutSaving()) {
        logFile.OpenIn(data);
    }
    if (options.seed) {
        Engine::Random::Seed(*options.seed);
    }

    const auto assets = Game::FindAssetsFolder(argv[0]);
    const auto settings =
        options.settings.empty() ? Game::GameSettings::Load(assets) : Game::GameSettings::LoadFile(options.settings);
    Game::GameScene scene(Game::LevelCatalogue::Load(assets), settings, Game::SoundCatalogue::Load(assets));
    Engine::World world(options.Screen());
    // A signal is answered at once, on a still screen too: its line on the
    // disk, and the frame loop woken to end the game.
    const Game::EndSignals::Watch endWatch([&world] {
        Engine::Log::Flush();
        world.MainThread().Wake();
    });
    const Game::StandInAdServices adServices(world, settings, services.Preferences());
    // A run kept in a folder other than the player's keeps its sign-in
    // there too, out of the desktop's secret store; a copy that plays
    // without saving leaves the sign-in to the copy it saves for.
    using SessionStore = Game::DesktopAccountServices::SessionStore;
    const bool ownFolder = scratch || !options.dataDir.empty();
    Game::DesktopAccountServices accountServices(
        world, settings.cloud, Game::DesktopAccountServices::SessionFileBeside(preferences),
        ownFolder ? SessionStore::Places::FileOnly : SessionStore::Places::SecretStoreOrFile,
        services.PlaysWithoutSaving() ? SessionStore::Access::ReadOnly : SessionStore::Access::ReadWrite);
    world.SetSceneBindings(Services::BindScreenServices);
    world.AddScene([&scene](Engine::World& w) { scene.Build(w); });
    const int exitCode = Game::RunDesktop(world, options, assets, Game::FindBakedPictures(argv[0]));
    // Coins credited in the last seconds still wait out their upload delay: they go now.
    if (AuthManager* accounts = AuthManager::Instance()) {
        accounts->UploadUnsentCoins();
    }
    accountServices.FinishRequests(std::chrono::seconds(5));
    // The scene's components hold the services: they go first.
    world.DestroyEverything();
    return exitCode;
}
