#include "app/Browser/BrowserGame.h"

#include "accounts/AuthManager.h"
#include "app/Content/LevelCatalogue.h"
#include "platform/engine/Log.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/UiLayer.h"
#include "platform/services/ScreenServices.h"
#include "platform/web/AnimationFrames.h"
#include "platform/web/BrowserConsole.h"
#include "platform/web/Connectivity.h"
#include "platform/web/Page.h"
#include "platform/web/PersistentFolder.h"

#include <SDL.h>
#include <cstdlib>

namespace Game {
namespace {

// The page's file system: the build preloads the assets (with the fonts
// and libthai's dictionary); the persistent folder is IndexedDB's.
const std::filesystem::path kAssets = "/assets";
const std::string kStorage = "/pounce";

// The screen is the page's viewport, in CSS pixels: the canvas fills the
// page and the game's screen follows it through every resize and turn.
Engine::ScreenSize GameScreen() {
    return Engine::Web::ViewportSize();
}

// The settings, with the test ads loading only while the browser has a
// network, as real ads would.
GameSettings BrowserSettings(const BrowserGame::Settings& given) {
    GameSettings settings = given ? given() : GameSettings::Load(kAssets);
    settings.ads.testAds.hasNetwork = Engine::Web::BrowserIsOnline;
    return settings;
}

} // namespace

void BrowserGame::Start(Started started, Settings settings, std::optional<Engine::LogLevel> consoleLowest) {
    auto console = std::make_shared<Engine::Web::BrowserConsole>(
        consoleLowest.value_or(Engine::Web::PageAsksVerbose() ? Engine::LogLevel::Info : Engine::LogLevel::Warning));
    // A finger is a finger: SDL makes up no mouse clicks from it.
    setenv("SDL_TOUCH_MOUSE_EVENTS", "0", 1);
    setenv("LIBTHAI_DICTDIR", (kAssets / "thai").c_str(), 1);
    using Engine::Web::PersistentFolder;
    auto storageFreed = std::make_shared<StorageFreed>();
    PersistentFolder::Mount(
        kStorage,
        [console, started = std::move(started), settings = std::move(settings),
         storageFreed](PersistentFolder::Mounted folder) {
            if (!folder.kept) {
                Engine::Log::Error("The browser keeps no storage for this page: coins last for this visit only");
            } else if (!folder.owned) {
                Engine::Log::Error("The game is open in another tab: this one plays without saving, so the other "
                                   "keeps its coins");
            }
            // The game lives for as long as the page: it is never destroyed once its frames run.
            auto game = std::unique_ptr<BrowserGame>(new BrowserGame(folder, BrowserSettings(settings), storageFreed));
            if (!game->app_) {
                return;
            }
            if (started) {
                started(game->world_, *game->app_);
            }
            game.release()->RunFrames(console);
        },
        [storageFreed] {
            storageFreed->freed = true;
            if (storageFreed->wake) {
                storageFreed->wake();
            }
        });
}

BrowserGame::BrowserGame(Engine::Web::PersistentFolder::Mounted storage, GameSettings settings,
                         std::shared_ptr<StorageFreed> storageFreed)
    : preferences_(kStorage + "/preferences.json", storage), settings_(std::move(settings)),
      scene_(LevelCatalogue::Load(kAssets), settings_), world_(GameScreen()),
      adServices_(world_, settings_, preferences_),
      accounts_(world_, settings_.cloud, kStorage + "/session.json", storage.owned),
      storageFreed_(std::move(storageFreed)) {
    // The screens' share sheet and link opener: the page's, once screens_ provides them.
    world_.SetSceneBindings(Services::BindScreenServices);
    world_.AddScene([this](Engine::World& world) { scene_.Build(world); });
    Engine::Sdl::ApplicationSettings application;
    application.assetsFolder = kAssets;
    const Engine::ScreenSize page = Engine::Web::ViewportSize();
    application.window.width = page.width;
    application.window.height = page.height;
    app_ = Engine::Sdl::Application::Open(world_, application);
    if (!app_) {
        Engine::Log::Error("The game cannot draw on this page (no WebGL and no canvas)");
        return;
    }
    screens_ = std::make_unique<WebScreenServices>(kAssets);
    app_->Ui().SetLanguage(screens_->Language());
    screens_->ShowLanguageOnPage();
    app_->SetQuitGate(this);
    world_.LoadScene(0);
}

BrowserGame::~BrowserGame() {
    if (frames_) {
        SDL_DelEventWatch(WakeOnEvent, this);
        storageFreed_->wake = nullptr;
    }
    if (app_) {
        app_->SetQuitGate(nullptr);
    }
}

void BrowserGame::RunFrames(std::shared_ptr<Engine::Web::BrowserConsole> console) {
    frames_ = std::make_unique<Engine::Web::AnimationFrames>([this, console] { return Frame(); });
    SDL_AddEventWatch(WakeOnEvent, this);
    storageFreed_->wake = [this] { frames_->Wake(); };
}

int BrowserGame::WakeOnEvent(void* game, SDL_Event* event) {
    // Every poll of the events ends with SDL's sentinel: it says nothing came.
    if (event->type != SDL_POLLSENTINEL) {
        static_cast<BrowserGame*>(game)->frames_->Wake();
    }
    return 0;
}

bool BrowserGame::KeysReachTheGame() {
    const UI::PlayGuard* guard = UI::PlayGuard::Current(world_, guard_);
    return !guard || !guard->KeysLocked();
}

// The page's own checks run on every animation frame, the world's frame
// only when its screen is not still.
double BrowserGame::Frame() {
    world_.SetSafeInsets(Engine::Web::SafeInsets());
    const double rest = app_->RunFrameUnlessStill();
    if (!level_) {
        level_ = world_.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    }
    FinishReturnedSignIn();
    TakeTheFreedStorage();
    const bool playing = level_ && level_->IsLevelRunning();
    if (playing != playing_) {
        playing_ = playing;
        wakeLock_.Hold(playing);
        Engine::Web::MarkPlaying(playing);
    }
    return rest;
}

// The tab that kept the storage is gone: this one holds the lock now, but
// what it read is that tab's state of its start, and its wallet, account and
// session were made to save nothing. It starts again to save, reading the
// folder afresh (and crediting a play the closed tab left under way), once
// the level choice is open: a cat's play goes on to its end first.
void BrowserGame::TakeTheFreedStorage() {
    if (!storageFreed_->freed || !level_ || level_->IsLevelRunning()) {
        return;
    }
    if (!choice_) {
        choice_ = world_.FindComponent<UI::Menu::LevelChoose::LevelChooseMenu>();
    }
    if (choice_ && choice_->GetGameObject().ActiveInHierarchy() && !startingAgain_) {
        startingAgain_ = true;
        Engine::Log::Info("The tab that kept the game's storage has closed: this one starts again to keep it");
        Engine::Web::PersistentFolder::StartAgainAsOwner();
    }
}

// A page that Google sent back carries the code of the sign-in the last
// page started: once the cloud is ready, the game signs in as if the
// player had asked again, and the sign-in takes the code.
void BrowserGame::FinishReturnedSignIn() {
    if (signInFinished_ || !accounts_.SignInReturned()) {
        return;
    }
    if (AuthManager* manager = AuthManager::Instance(); manager && manager->Auth()) {
        signInFinished_ = true;
        manager->SignInWithGoogle();
    }
}

} // namespace Game
