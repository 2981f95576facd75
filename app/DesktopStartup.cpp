/*
 * Runs the game in one of three ways and returns the exit code: a start-up without SDL, a scripted
 * play, or an ordinary run in a window. ForThisMachine replaces a wish for a window that cannot be
 * met; RunDesktop does not call it, so it has to be applied to the options beforehand. RunDesktop
 * opens the application, provides the screen services and only then loads scene 0. The final
 * screenshot is saved while the application is still open.
 */
#include "app/DesktopStartup.h"

#include "app/Authoring/ScreensAuthoring.h"
#include "app/DesktopOptions.h"
#include "app/DesktopScreenServices.h"
#include "app/HeadlessStartup.h"
#include "app/PlayScript.h"
#include "app/ScriptPlayer.h"
#include "economy/Economics/CurrencyManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/StringFormat.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"
#include "platform/ui/EventSystem.h"
#include "ui/Menu/FinishedMenu.h"

#include <cstdlib>
#include <vector>

namespace Game {
namespace {

// The demo's screenshots are half the game's size: small enough for a
// README, each pixel the average of four.
constexpr float kDemoScreenshotScale = 0.5f;

// A variable that is set but empty counts as not set, so DISPLAY="" means no display.
bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// An empty list stands for no choice on the command line; otherwise the list holds just the chosen
// code.
std::vector<std::string> ChosenLanguages(const DesktopOptions& options) {
    if (options.locale.empty()) {
        return {};
    }
    return {options.locale};
}

/// Says how the play ended: the coins it earned and the wallet's balance.
bool ReportPlay(const Engine::World& world) {
    const auto* finish = world.FindComponent<UI::Menu::FinishedMenu>();
    // The scene creates the finish screen switched off, so finding the component proves nothing:
    // it has to be active, parents included.
    if (!finish || !finish->GetGameObject().ActiveInHierarchy()) {
        Engine::Log::Info("The play did not reach the finish screen");
        return false;
    }
    using Mechanics::Economics::CurrencyManager;
    // Null when there is no currency manager or it has no coin wallet; the line below then reports
    // a balance of 0.
    const auto* wallet =
        CurrencyManager::Instance() ? (*CurrencyManager::Instance())[Mechanics::Economics::CurrencyTag::Coin] : nullptr;
    Engine::Log::Info(Engine::Format("Coins earned: %d; the coin wallet holds %.0f", finish->CoinsEarned(),
                                     wallet ? static_cast<double>(wallet->CurrencyValue()) : 0.0));
    return true;
}

// Returns 0 for success and 1 for a script that cannot be read or a play that fails. The script is
// moved into the player, but `settings` is still read afterwards for the demo's report.
int PlayScripted(Engine::Sdl::Application& app, Engine::World& world, const DesktopOptions& options) {
    PlayScript script;
    ScriptPlayer::Settings settings;
    // Only a script shown in a window keeps to real time, since nobody watches the other plays.
    settings.realTime = !options.offscreen && !options.demo;
    if (options.demo) {
        script = PlayScript::Demo();
        // Made absolute so that the log line at the end names the full folder, wherever the game
        // was started.
        settings.screenshots = std::filesystem::absolute(options.demoFolder);
        settings.screenshotScale = kDemoScreenshotScale;
    } else {
        std::string error;
        auto loaded = PlayScript::Load(options.script, error);
        if (!loaded) {
            Engine::Log::Error("The script could not be read: " + error);
            return 1;
        }
        script = std::move(*loaded);
        settings.screenshots = options.screenshotsFolder;
    }
    ScriptPlayer player(app, world, std::move(script), settings);
    const bool played = player.Play();
    const bool finished = ReportPlay(world);
    if (options.demo) {
        Engine::Log::Info(
            Engine::Format("Demo: %d screenshots in %s", player.Screenshots(), settings.screenshots.string().c_str()));
        // A demo must also reach the finish screen. A script may stop anywhere, so only the
        // player's own result decides there.
        return played && finished ? 0 : 1;
    }
    return played ? 0 : 1;
}

} // namespace

bool HasDisplay() {
    // SDL_VIDEODRIVER counts as well, because a driver named there may need no display server.
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

// Works on its own copy and changes it only when a window is wanted and no display is found. A
// script is still played, just offscreen; without one the demo takes its place.
DesktopOptions ForThisMachine(DesktopOptions options) {
    if (!options.WantsWindow() || HasDisplay()) {
        return options;
    }
    if (!options.script.empty()) {
        Engine::Log::Info("No display: playing the script offscreen.");
        options.offscreen = true;
    } else {
        Engine::Log::Info("No display, so no window can open here: playing the demo instead "
                          "(scripts/play.sh --demo [FOLDER] plays it on purpose).");
        options.demo = true;
    }
    return options;
}

int RunDesktop(Engine::World& world, const DesktopOptions& options, const std::filesystem::path& assetsFolder,
               const std::filesystem::path& picturesFolder) {
    // Tested first, so --headless wins over --demo and --script. The services are provided before
    // the scene loads and stay until the start-up has returned.
    if (options.headless) {
        const DesktopScreenServices screens(world, assetsFolder, ChosenLanguages(options));
        Engine::Log::Info("Asked for no window: running a short scripted start-up without a window.");
        world.LoadScene(0);
        return RunHeadlessStartup(world);
    }
    const bool offscreen = options.offscreen || options.demo;
    if (offscreen) {
        // These must be set before the application opens, as SDL reads them while it initialises.
        // The last argument decides about an existing value: 1 replaces it, while 0 keeps an audio
        // driver the user has already chosen.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1); // no GL stack for a window nobody sees
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    Engine::Sdl::ApplicationSettings settings;
    settings.assetsFolder = assetsFolder;
    settings.picturesFolder = picturesFolder;
    settings.firstPictures = {Authoring::kSplashPicture};
    settings.sound = !options.mute;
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
        Engine::Log::Error("No window could open: scripts/play.sh --demo plays the game offscreen instead.");
        return 1;
    }
    DesktopScreenServices screens(world, assetsFolder, ChosenLanguages(options));
    screens.ShowOn(app.get());
    // The event system is looked up for each text because scene 0 is not loaded yet at this point.
    // Text typed while there is none is dropped.
    app->OnTextTyped([&world](const std::string& typed) {
        if (auto* events = world.FindComponent<Engine::UI::EventSystem>()) {
            events->TypeText(typed);
        }
    });
    world.LoadScene(0);

    int exitCode = 0;
    if (options.demo || !options.script.empty()) {
        exitCode = PlayScripted(*app, world, options);
    } else {
        // The time limit applies to this branch only; a scripted play ends when its script does.
        app->Run(options.quitAfter);
    }
    // A screenshot that cannot be saved turns even a successful run into exit code 1.
    if (!options.screenshot.empty() && !app->SaveScreenshot(options.screenshot)) {
        exitCode = 1;
    }
    // Undoes the earlier ShowOn while both `screens` and `app` still exist.
    screens.ShowOn(nullptr);
    return exitCode;
}

} // namespace Game
