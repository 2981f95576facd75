#pragma once

#include "app/Authoring/GameScene.h"
#include "app/Browser/BrowserAccountServices.h"
#include "app/Browser/WebScreenServices.h"
#include "app/Content/GameSettings.h"
#include "app/StandIns/StandInAdServices.h"
#include "gameplay/Level/LevelManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/Platform.h"
#include "platform/web/AnimationFrames.h"
#include "platform/web/BrowserConsole.h"
#include "platform/web/BrowserPreferencesStore.h"
#include "platform/web/PersistentFolder.h"
#include "platform/web/WakeLock.h"
#include "ui/Menu/LevelChoose/LevelChooseMenu.h"
#include "ui/PlayGuard.h"

#include <functional>
#include <memory>
#include <optional>

union SDL_Event;

namespace Game {

/// The game in a web page, drawn on the page's canvas: the preferences in
/// the browser's storage, the consent form and test ads of the desktop, the
/// screens' browser services, frames on the browser's animation frames, and
/// the screen kept awake during a play. A still screen runs no frame, as on a
/// desktop: the animation frames rest until input, posted work or the
/// world's next timed wait (Application::RunFrameUnlessStill). A page is
/// never quit by a key, and
/// with the cat lock on only Ctrl+Q reaches the screens a cat sees, as on a
/// desktop.
class BrowserGame final : private Engine::Sdl::QuitGate {
public:
    /// Called once the game runs, before its first frame (the test build
    /// attaches its hook here).
    using Started = std::function<void(Engine::World& world, Engine::Sdl::Application& app)>;

    /// The game's settings: assets/settings.json, or the test build's.
    using Settings = std::function<GameSettings()>;

    /// Reads back the page's stored files, then starts the game; returns at
    /// once. The game lives for as long as the page. The console shows the
    /// log from `consoleLowest` up: by default warnings and errors, or
    /// everything when the page's address asks (`?verbose`).
    static void Start(Started started = {}, Settings settings = {},
                      std::optional<Engine::LogLevel> consoleLowest = std::nullopt);

    ~BrowserGame();
    BrowserGame(const BrowserGame&) = delete;
    BrowserGame& operator=(const BrowserGame&) = delete;

private:
    /// What the page's storage tells the game after its start: set once the
    /// tab that kept the storage is gone, which wakes a resting screen.
    struct StorageFreed {
        bool freed = false;
        std::function<void()> wake;
    };

    /// `storage.owned`: no other tab of the site plays (and saves) already;
    /// `storageFreed` is set once the tab that did is gone.
    BrowserGame(Engine::Web::PersistentFolder::Mounted storage, GameSettings settings,
                std::shared_ptr<StorageFreed> storageFreed);
    /// Starts the frames; the console lives as long as they do.
    void RunFrames(std::shared_ptr<Engine::Web::BrowserConsole> console);
    /// Returns how long the frames may rest (0: the next animation frame).
    double Frame();
    /// SDL's events (input, the page's resizes, posted work's wake) end a rest.
    static int WakeOnEvent(void* game, SDL_Event* event);
    void FinishReturnedSignIn();
    void TakeTheFreedStorage();

    bool KeysReachTheGame() override;
    bool MayQuit(Way) override { return false; }
    bool WantsToQuit() override { return false; }

    Engine::Web::BrowserPreferencesStore preferences_;
    Services::DesktopDeviceInfo deviceInfo_;
    Services::ProvidedService<Services::DeviceInfo> providedDeviceInfo_{deviceInfo_};
    Services::ProvidedService<Services::PreferencesStore> providedPreferences_{preferences_};
    GameSettings settings_;
    GameScene scene_;
    Engine::World world_;
    StandInAdServices adServices_;
    BrowserAccountServices accounts_;
    bool signInFinished_ = false;
    std::unique_ptr<Engine::Sdl::Application> app_;
    std::unique_ptr<WebScreenServices> screens_;
    Engine::Web::WakeLock wakeLock_;
    Engine::Ref<Mechanics::GamePlay::Level::LevelManager> level_;
    Engine::Ref<UI::PlayGuard> guard_;
    bool playing_ = false;
    std::shared_ptr<StorageFreed> storageFreed_;
    Engine::Ref<UI::Menu::LevelChoose::LevelChooseMenu> choice_;
    bool startingAgain_ = false;
    std::unique_ptr<Engine::Web::AnimationFrames> frames_;
};

} // namespace Game
