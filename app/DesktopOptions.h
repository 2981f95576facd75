#pragma once

#include "platform/engine/ScreenSize.h"

#include <optional>
#include <string>

namespace Game {

/// The command line of the desktop game.
struct DesktopOptions {
    bool fullscreen = false;
    bool landscape = false;
    /// Draws into no window at all (SDL's offscreen driver): demos and e2e runs.
    bool offscreen = false;
    /// The scripted start-up without a window, even with a display.
    bool headless = false;
    bool mute = false;
    /// Quits after this many seconds when above 0.
    double quitAfter = 0.0;
    /// Saves the last frame here when the game quits.
    std::string screenshot;

    /// The game's screen: portrait 1080 x 1920, or landscape.
    Engine::ScreenSize Screen() const;

    /// The options, or nullopt with `error` saying what was wrong.
    static std::optional<DesktopOptions> Parse(int argc, const char* const* argv, std::string& error);
    static const char* Usage();
};

} // namespace Game
