#include "app/Browser/BrowserGame.h"

#include "accounts/AuthManager.h"
#include "app/Content/LevelCatalogue.h"
#include "platform/engine/Log.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/UiLayer.h"
#include "platform/services/ScreenServices.h"
#include "platform/web/AnimationFrames.h"
#include "platform/web/Connectivity.h"
#include "platform/web/Page.h"
#include "platform/web/PersistentFolder.h"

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

void BrowserGame::Start(Started started, Settings settings) {
    // A finger is a finger: SDL makes up no mouse clicks from it.
    setenv("SDL_TOUCH_MOUSE_EVENTS", "0", 1);
    setenv("LIBTHAI_DICTDIR", (kAssets / "thai").c_str(), 1);
    using Engine::Web::PersistentFolder;
    PersistentFolder::Mount(
        kStorage, [started = std::move(started), settings = std::move(settings)](PersistentFolder::Mounted folder) {
            if (!folder.kept) {
                Engine::Log::Error("The browser keeps no storage for this page: coins last for this visit only");
            } else if (!folder.owned) {
                Engine::Log::Error("The game is open in another tab: this one plays without saving, so the other "
                                   "keeps its coins");
            }
            std::shared_ptr<BrowserGame> game(new BrowserGame(folder.owned, BrowserSettings(settings)));
            if (!game->app_) {
                return;
            }
            if (started) {
                started(game->world_, *game->app_);
            }
            Engine::Web::RunOnAnimationFrames([game] {
                game->Frame();
                return true;
            });
        });
}

BrowserGame::BrowserGame(bool ownsStorage, GameSettings settings)
    : preferences_(kStorage + "/preferences.json", ownsStorage), settings_(std::move(settings)),
      scene_(LevelCatalogue::Load(kAssets), settings_), world_(GameScreen()),
      adServices_(world_, settings_, preferences_),
      accounts_(world_, settings_.cloud, kStorage + "/session.json", ownsStorage) {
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
    world_.LoadScene(0);
}

BrowserGame::~BrowserGame() = default;

void BrowserGame::Frame() {
    world_.SetSafeInsets(Engine::Web::SafeInsets());
    app_->RunFrame();
    if (!level_) {
        level_ = world_.FindComponent<Mechanics::GamePlay::Level::LevelManager>();
    }
    FinishReturnedSignIn();
    const bool playing = level_ && level_->IsLevelRunning();
    if (playing != playing_) {
        playing_ = playing;
        wakeLock_.Hold(playing);
        Engine::Web::MarkPlaying(playing);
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
