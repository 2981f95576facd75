#pragma once

#include "platform/engine/ScreenSize.h"
#include "platform/services/Locale.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
    /// The interface language (a code the game has a table for), instead of
    /// the system's.
    std::string locale;
    /// Plays the built-in demo offscreen, with a data folder of its own, and
    /// saves a screenshot of every screen in `demoFolder`.
    bool demo = false;
    std::string demoFolder = "pounce-demo";
    /// Plays the timed steps of this file (see PlayScript), then quits.
    std::string script;
    /// Where a script's screenshots go.
    std::string screenshotsFolder = ".";
    /// Seeds the game's random numbers, for a run that comes out the same each time.
    std::optional<std::uint64_t> seed;
    /// Where the run keeps its preferences and its log, instead of the
    /// player's data folder (or, for the demo, headless and scripted runs,
    /// a scratch folder of their own).
    std::string dataDir;
    /// The whole log on the console too, not only warnings and errors.
    bool verbose = false;
    /// Prints the usage and does nothing else.
    bool help = false;
    /// The build's settings from this file instead of assets/settings.json
    /// (another Firebase project, another Google client).
    std::string settings;

    /// The game's screen to start with: portrait 1080 x 1920, or landscape
    /// (an offscreen window's own size; a window opens at half of it and
    /// the screen follows it from then on).
    Engine::ScreenSize Screen() const;
    /// The run opens a window on the display (not offscreen, not headless).
    bool WantsWindow() const { return !offscreen && !headless && !demo; }
    /// A run that plays by itself (the demo, headless, a script): without
    /// `dataDir` it keeps its data in a scratch folder, away from the
    /// player's preferences.
    bool PlaysByItself() const { return demo || headless || !script.empty(); }
    /// The console shows the whole log: asked for, or the headless run,
    /// which prints its log; otherwise only warnings and errors.
    bool ConsoleShowsEverything() const { return verbose || headless; }

    /// The options, or nullopt with `error` saying what was wrong.
    [[nodiscard]] static std::optional<DesktopOptions> Parse(int argc, const char* const* argv, std::string& error);
    /// What --help prints: the options, and the codes of the game's languages.
    static std::string Usage();
    /// The same for these languages.
    static std::string Usage(const std::vector<Services::Locale>& languages);
};

} // namespace Game
