#pragma once

#include "platform/sdl/Colour.h"
#include "platform/sdl/Handles.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace Testing {

/// A run of the game that the test watches as it goes: its console is read
/// as it comes (never waiting on a clock), and the test may signal it.
class RunningGame {
public:
    RunningGame(pid_t child, int console);
    /// A run still going is killed.
    ~RunningGame();
    RunningGame(const RunningGame&) = delete;
    RunningGame& operator=(const RunningGame&) = delete;

    /// Returns once the console has shown `text` (true), or the run ended
    /// (or hung for minutes) without showing it (false).
    bool WaitFor(const std::string& text);
    void Signal(int signal);
    /// Waits for the end of the run: its exit code, or 128 and the signal
    /// that ended it, as a shell says. A run that does not end within
    /// minutes is a failure, and is killed.
    int Wait();
    std::string Output() const;

private:
    void ReadConsole(int console);

    pid_t child_;
    std::optional<int> status_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::string output_;
    bool consoleClosed_ = false;
    std::thread reader_;
};

/// Returns once `file` holds what `holds` accepts (true), or, when it does
/// not within a minute of the file's last change, false. It waits on the
/// file's folder for changes, never on a clock.
bool WaitUntilFileHolds(const std::filesystem::path& file, const std::function<bool(const std::string&)>& holds);

/// The real game binary run as a player would, with a home and data folder
/// of its own under a temporary folder (so no run ever reaches the user's
/// own preferences) and no display: every run is offscreen.
class GameProcess {
public:
    GameProcess();

    /// What the console shows: the whole log (--verbose, which the checks
    /// of most runs read), or only what a player sees.
    enum class Console { Verbose, AsPlayed };

    /// Runs `pounce ARGUMENTS` to its end; the exit code, or -1.
    int Run(const std::vector<std::string>& arguments, Console console = Console::Verbose);
    /// Starts `pounce ARGUMENTS` and lets it run while the test watches.
    std::unique_ptr<RunningGame> Start(const std::vector<std::string>& arguments, Console console = Console::Verbose);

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
    /// Starts the game, in the test's folder, with its console (stdout and
    /// stderr) on `consoleFile`; its process id, or -1.
    pid_t Spawn(const std::vector<std::string>& arguments, Console console, int consoleFile);

    TempFolder folder_;
    std::filesystem::path home_;
    std::filesystem::path data_;
    std::optional<ScopedEnvironment> homeVariable_;
    std::optional<ScopedEnvironment> dataVariable_;
    std::optional<ScopedEnvironment> display_;
    std::optional<ScopedEnvironment> wayland_;
    std::optional<ScopedEnvironment> video_;
    std::string output_;
};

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
