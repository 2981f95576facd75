#include "app/Desktop/DesktopStartup.h"

#include "app/Authoring/ScreensAuthoring.h"
#include "app/Desktop/DesktopOptions.h"
#include "app/Desktop/DesktopQuitGate.h"
#include "app/Desktop/DesktopScreenServices.h"
#include "app/Desktop/HeadlessStartup.h"
#include "app/Desktop/LostDisplay.h"
#include "app/Scripting/PlayScript.h"
#include "app/Scripting/ScriptPlayer.h"
#include "economy/Economics/CurrencyManager.h"
#include "economy/History/PlayHistory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/services/WallClock.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace Game {
namespace {

// The demo's screenshots are half the game's size: small enough for a
// README, each pixel the average of four.
constexpr float kDemoScreenshotScale = 0.5f;

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// The display the window is for, as the environment names it.
std::string DisplayName() {
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (IsSet(name)) {
            return std::getenv(name);
        }
    }
    return {};
}

/// Unless SDL's video driver was chosen by hand, only the drivers of the
/// display named: when it cannot be reached SDL would otherwise fall back
/// on a driver that shows nothing (offscreen), and the game would run
/// where nobody can see it.
void UseTheDisplaysDriver() {
    if (IsSet("SDL_VIDEODRIVER")) {
        return;
    }
    if (IsSet("WAYLAND_DISPLAY")) {
        setenv("SDL_VIDEODRIVER", IsSet("DISPLAY") ? "wayland,x11" : "wayland", 1);
    } else if (IsSet("DISPLAY")) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
}

std::vector<std::string> ChosenLanguages(const DesktopOptions& options) {
    if (options.locale.empty()) {
        return {};
    }
    return {options.locale};
}

/// A result of the run: on the log, and printed when the console shows
/// only warnings and errors.
void Tell(const DesktopOptions& options, const std::string& line) {
    Engine::Log::Info(line);
    if (!options.ConsoleShowsEverything()) {
        std::cout << line << std::endl;
    }
}

/// Says how the run's last play ended (the history keeps it, whatever the
/// screen is now): the coins it earned and the wallet's balance.
bool ReportPlay(const DesktopOptions& options, Services::WallClock::TimePoint runStarted) {
    const std::vector<Mechanics::History::PlayRecord> plays = Mechanics::History::PlayHistory::Load();
    // The history keeps whole seconds.
    if (plays.empty() || plays.back().endedAt < runStarted - std::chrono::seconds(1)) {
        Tell(options, "The play did not reach the finish screen");
        return false;
    }
    using Mechanics::Economics::CurrencyManager;
    const auto* wallet =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin] : nullptr;
    Tell(options, Engine::Format("Coins earned: %d; the coin wallet holds %.0f", plays.back().coins,
                                 wallet ? static_cast<double>(wallet->CurrencyValue()) : 0.0));
    return true;
}

int PlayScripted(Engine::Sdl::Application& app, Engine::World& world, const DesktopOptions& options,
                 DesktopQuitGate& gate) {
    PlayScript script;
    ScriptPlayer::Settings settings;
    settings.realTime = !options.offscreen && !options.demo;
    settings.seed = options.seed.value_or(settings.seed);
    if (options.demo) {
        script = PlayScript::Demo();
        settings.screenshots = std::filesystem::absolute(options.demoFolder);
        settings.screenshotScale = kDemoScreenshotScale;
    } else {
        auto loaded = PlayScript::Load(options.script);
        if (!loaded) {
            Engine::Log::Error("The script could not be read: " + loaded.error().message);
            return 1;
        }
        script = std::move(*loaded);
        settings.screenshots = options.screenshotsFolder;
    }
    const Services::WallClock::TimePoint started = Services::CurrentWallClock().Now();
    ScriptPlayer player(app, world, std::move(script), settings);
    const bool played = player.Play();
    gate.Settle();
    const bool finished = ReportPlay(options, started);
    if (options.demo) {
        Tell(options,
             Engine::Format("Demo: %d screenshots in %s", player.Screenshots(), settings.screenshots.string().c_str()));
        return played && finished ? 0 : 1;
    }
    return played ? 0 : 1;
}

} // namespace

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

DesktopOptions ForThisMachine(DesktopOptions options) {
    if (!options.WantsWindow() || HasDisplay()) {
        return options;
    }
    if (!options.script.empty()) {
        Engine::Log::Warning("No display: playing the script offscreen.");
        options.offscreen = true;
    } else {
        Engine::Log::Warning("No display, so no window can open here: playing the demo instead "
                             "(scripts/play.sh --demo [FOLDER] plays it on purpose).");
        options.demo = true;
    }
    return options;
}

int RunDesktop(Engine::World& world, const DesktopOptions& options, const std::filesystem::path& assetsFolder,
               const std::filesystem::path& picturesFolder) {
    if (options.headless) {
        const DesktopScreenServices screens(world, assetsFolder, picturesFolder, ChosenLanguages(options));
        Engine::Log::Info("Asked for no window: running a short scripted start-up without a window.");
        world.LoadScene(0);
        return RunHeadlessStartup(world);
    }
    const bool offscreen = options.offscreen || options.demo;
    if (offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1); // no GL stack for a window nobody sees
    } else {
        UseTheDisplaysDriver();
    }

    Engine::Sdl::ApplicationSettings settings;
    settings.assetsFolder = assetsFolder;
    settings.picturesFolder = picturesFolder;
    settings.firstPictures = {Authoring::kSplashPicture};
    // Offscreen there is no sound device, unless the environment names an
    // audio driver (a test that records the mix): the voices are timed
    // silently, and SDL_mixer, with the libraries it brings, stays closed.
    settings.sound = !options.mute && (!offscreen || IsSet("SDL_AUDIODRIVER"));
    settings.window.fullscreen = options.fullscreen;
    if (offscreen) {
        // One window pixel per game pixel, so screenshots are the game's own.
        settings.window.width = world.Screen().width;
        settings.window.height = world.Screen().height;
        settings.window.softwareRenderer = true;
        settings.window.vsync = false;
    }
    const auto app = Engine::Sdl::Application::Open(world, settings);
    if (!app) {
        if (!offscreen && !DisplayName().empty()) {
            Engine::Log::Error("cannot open the display " + DisplayName());
        }
        Engine::Log::Error("No window could open: scripts/play.sh --demo plays the game offscreen instead.");
        return 1;
    }
    WatchForALostDisplay();
    DesktopScreenServices screens(world, assetsFolder, picturesFolder, ChosenLanguages(options));
    screens.ShowOn(app.get());
    DesktopQuitGate gate(world);
    app->SetQuitGate(&gate);
    world.LoadScene(0);

    int exitCode = 0;
    if (options.demo || !options.script.empty()) {
        exitCode = PlayScripted(*app, world, options, gate);
    } else {
        app->Run(options.quitAfter);
        gate.Settle();
    }
    app->SetQuitGate(nullptr);
    if (!options.screenshot.empty() && !app->SaveScreenshot(options.screenshot)) {
        exitCode = 1;
    }
    screens.ShowOn(nullptr);
    return exitCode;
}

} // namespace Game
