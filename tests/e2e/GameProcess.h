#pragma once

#include "platform/sdl/Colour.h"
#include "platform/sdl/Handles.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Testing {

/// The real game binary run as a player would, with a home and data folder
/// of its own under a temporary folder (so no run ever reaches the user's
/// own preferences) and no display: every run is offscreen.
class GameProcess {
public:
    GameProcess();
    /// Ends a game still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// What the console shows: the whole log (--verbose, which the checks
    /// of most runs read), or only what a player sees.
    enum class Console { Verbose, AsPlayed };

    /// Runs `pounce ARGUMENTS` to its end; the exit code, or -1.
    int Run(const std::vector<std::string>& arguments, Console console = Console::Verbose);

    /// Starts `pounce ARGUMENTS` and returns at once, for a test that acts
    /// while it runs (another copy beside it, a kill); Wait ends it. False
    /// when it could not start.
    bool Start(const std::vector<std::string>& arguments, Console console = Console::Verbose);
    /// Whether the running game's console came to show `text` before it
    /// ended or a minute went by (a game waiting for the test waits that long).
    bool WaitForOutput(const std::string& text);
    /// Sends `signal` to the running game.
    void Signal(int signal);
    /// Waits for the running game to end; its exit code, or -1 (a signal
    /// ended it). A game still running after two minutes fails the test and
    /// is killed.
    int Wait();
    /// What the running game has written to its console so far.
    std::string OutputSoFar() const;

    /// What the run wrote to its console.
    const std::string& Output() const { return output_; }
    /// How many times `text` shows in the output (never overlapping itself).
    int CountInOutput(const std::string& text) const;
    /// The number after `prefix` on the first line of the output that starts with it.
    std::optional<double> NumberAfter(const std::string& prefix) const;
    /// The two numbers after `prefix` ("..., ..."), as a game position.
    std::optional<std::pair<double, double>> PairAfter(const std::string& prefix) const;

    const std::filesystem::path& Home() const { return home_; }
    const std::filesystem::path& Data() const { return data_; }
    const std::filesystem::path& Folder() const { return folder_.Path(); }
    /// The player's data folder and its preferences file.
    std::filesystem::path PlayerData() const { return data_ / "Pounce"; }
    std::filesystem::path PreferencesFile() const { return PlayerData() / "preferences.json"; }

    /// Every file below `folder`.
    static std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder);

private:
    TempFolder folder_;
    std::filesystem::path home_;
    std::filesystem::path data_;
    std::optional<ScopedEnvironment> homeVariable_;
    std::optional<ScopedEnvironment> dataVariable_;
    std::optional<ScopedEnvironment> display_;
    std::optional<ScopedEnvironment> wayland_;
    std::optional<ScopedEnvironment> video_;
    std::filesystem::path outputFile_;
    int running_ = -1; // the process id of the game started
    std::string output_;
};

/// Returns once `file` holds what `holds` accepts (true), or, when it does
/// not within a minute of the file's last change, false. It waits on the
/// file's folder for changes, never on a clock.
bool WaitUntilFileHolds(const std::filesystem::path& file, const std::function<bool(const std::string&)>& holds);

/// A screenshot read back for its pixels (ARGB8888), or null.
Engine::Sdl::SurfacePtr LoadScreenshot(const std::filesystem::path& file);

/// The mean colour of the square of side `2 * radius + 1` around (x, y)
/// (pixels from the top-left), clipped to the picture.
Engine::Sdl::Colour MeanColour(const SDL_Surface& picture, int x, int y, int radius);
/// The share of the square's pixels that `test` accepts.
double ShareOf(const SDL_Surface& picture, int x, int y, int radius, bool (*test)(Engine::Sdl::Colour));

/// Sum of the channel differences.
int Distance(Engine::Sdl::Colour a, Engine::Sdl::Colour b);

} // namespace Testing
