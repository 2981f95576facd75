#include "app/DesktopStartup.h"

#include "app/DesktopOptions.h"
#include "app/HeadlessStartup.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdl/Application.h"

#include <cstdlib>

namespace Game {
namespace {

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("SDL_VIDEODRIVER");
}

int RunWithoutWindow(Engine::World& world, const char* reason) {
    Engine::Log::Info(std::string(reason) + ": running a short scripted start-up without a window.");
    world.LoadScene(0);
    return RunHeadlessStartup(world);
}

} // namespace

int RunDesktop(Engine::World& world, const DesktopOptions& options, const std::filesystem::path& assetsFolder) {
    if (options.headless) {
        return RunWithoutWindow(world, "Asked for no window");
    }
    if (options.offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1); // no GL stack for a window nobody sees
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    } else if (!HasDisplay()) {
        return RunWithoutWindow(world, "No display");
    }

    Engine::Sdl::ApplicationSettings settings;
    settings.assetsFolder = assetsFolder;
    settings.sound = !options.mute;
    settings.window.fullscreen = options.fullscreen;
    if (options.offscreen) {
        // One window pixel per game pixel, so screenshots are the game's own.
        settings.window.width = world.Screen().width;
        settings.window.height = world.Screen().height;
        settings.window.softwareRenderer = true;
        settings.window.vsync = false;
    }
    const auto app = Engine::Sdl::Application::Open(world, settings);
    if (!app) {
        return RunWithoutWindow(world, "No window could open");
    }
    world.LoadScene(0);
    app->Run(options.quitAfter);
    if (!options.screenshot.empty() && !app->SaveScreenshot(options.screenshot)) {
        return 1;
    }
    return 0;
}

} // namespace Game
