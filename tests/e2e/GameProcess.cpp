/*
 * Runs the game as a child process with its console sent to a file, and offers helpers that wait
 * for files and measure screenshots. The constructor sets the environment that the child inherits,
 * Start spawns it and keeps its process id in running_, and Wait reaps it, sets running_ back to
 * -1 and fills output_. The searches through output_ therefore know a run only after Wait, while
 * WaitForOutput and OutputSoFar read the file as it grows.
 */
#include "tests/e2e/GameProcess.h"

#include "tests/platform/sdl/SdlTestSupport.h"
#include "tests/support/ReadText.h"

#include <SDL_image.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// POSIX leaves the declaration of this variable to the program. It is handed to posix_spawn, so
// the child sees the changes made by the constructor.
extern char** environ;

namespace Testing {

// folder_ is declared before home_ and data_, so its path exists when they are built from it. Keep
// that order in the class.
GameProcess::GameProcess() : home_(folder_.Path() / "home"), data_(folder_.Path() / "data") {
    std::filesystem::create_directories(home_);
    std::filesystem::create_directories(data_);
    homeVariable_.emplace("HOME", home_.c_str());
    dataVariable_.emplace("XDG_DATA_HOME", data_.c_str());
    display_.emplace("DISPLAY", nullptr);
    wayland_.emplace("WAYLAND_DISPLAY", nullptr);
    video_.emplace("SDL_VIDEODRIVER", nullptr);
}

GameProcess::~GameProcess() {
    if (running_ > 0) { // a test that stopped half-way leaves no game behind
        // Wait reaps the killed child before the members, with the temporary folder among them,
        // are destroyed.
        Signal(SIGKILL);
        Wait();
    }
}

int GameProcess::Run(const std::vector<std::string>& arguments, Console console) {
    // A game that could not start gives -1, the same value as one that a signal ended.
    return Start(arguments, console) ? Wait() : -1;
}

bool GameProcess::Start(const std::vector<std::string>& arguments, Console console) {
    EXPECT_EQ(running_, -1) << "one game at a time in a folder of its own";
    outputFile_ = folder_.Path() / "output.txt";
    const std::filesystem::path& log = outputFile_;
    std::vector<std::string> words = {POUNCE_BINARY};
    if (console == Console::Verbose) {
        words.push_back("--verbose");
    }
    words.insert(words.end(), arguments.begin(), arguments.end());
    // These pointers lead into the strings of `words`, so `words` must not change or go away
    // before the spawn.
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added. Standard output has to be the file before
    // standard error is made a copy of it, or errors would go to the old output. O_TRUNC drops the
    // output of an earlier run.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // Relative paths in the arguments, such as a script's name, are looked up from this folder.
    posix_spawn_file_actions_addchdir_np(&actions, folder_.Path().c_str());
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself, so anything but 0 is a failure.
    if (spawned != 0) {
        ADD_FAILURE() << "could not start " << argv[0];
        return false;
    }
    running_ = child;
    return true;
}

bool GameProcess::WaitForOutput(const std::string& text) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < giveUp) {
        if (ReadText(outputFile_).find(text) != std::string::npos) {
            return true;
        }
        // With WNOHANG, waitid leaves si_pid at 0 while the child still runs, which is why the
        // structure starts zeroed. WNOWAIT leaves an ended child unreaped, so that Wait can still
        // collect its exit code.
        siginfo_t ended{};
        if (running_ < 0 || waitid(P_PID, static_cast<id_t>(running_), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
            ended.si_pid != 0) {
            return false; // ended without it
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void GameProcess::Signal(int signal) {
    if (running_ > 0) {
        kill(running_, signal);
    }
}

int GameProcess::Wait() {
    // A game that ignores what should end it fails the test instead of
    // hanging it until ctest's own limit: a failure, not a measure.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    int status = 0;
    // waitpid gives 0 as long as the child runs, and its process id once it has ended.
    while (waitpid(running_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            ADD_FAILURE() << "the game never ended";
            kill(running_, SIGKILL);
            waitpid(running_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The system may give the old id to another process, so Signal and the destructor must not
    // find it here any more.
    running_ = -1;
    output_ = ReadText(outputFile_);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::OutputSoFar() const {
    return ReadText(outputFile_);
}

bool WaitUntilFileHolds(const std::filesystem::path& file, const std::function<bool(const std::string&)>& holds) {
    // The watch is set before the first read, so a change that falls between the read and the poll
    // is queued, not lost. It is on the folder because a file replaced by a rename arrives as
    // IN_MOVED_TO, and because the file need not exist yet; the folder must.
    const int changes = ::inotify_init1(IN_CLOEXEC);
    if (changes < 0 || ::inotify_add_watch(changes, file.parent_path().c_str(), IN_CLOSE_WRITE | IN_MOVED_TO) < 0) {
        ADD_FAILURE() << "cannot watch " << file.parent_path();
        return false;
    }
    constexpr int kLongestQuiet = 60'000; // milliseconds: a failure, not a measure
    bool held = holds(ReadText(file));
    while (!held) {
        pollfd changed{changes, POLLIN, 0};
        // The minute starts again after each event, and a change to another file in the folder
        // counts as one.
        if (::poll(&changed, 1, kLongestQuiet) <= 0) {
            break;
        }
        char events[4096];
        // The events are read only to empty the queue. Which file they name does not matter, as
        // the file is read again after each batch.
        if (::read(changes, events, sizeof events) <= 0) {
            break;
        }
        held = holds(ReadText(file));
    }
    ::close(changes);
    return held;
}

int GameProcess::CountInOutput(const std::string& text) const {
    int count = 0;
    // The search goes on behind each match, so "aa" is found twice in "aaaa". `text` must not be
    // empty, or the position would never advance.
    for (std::size_t at = output_.find(text); at != std::string::npos; at = output_.find(text, at + text.size())) {
        ++count;
    }
    return count;
}

std::optional<double> GameProcess::NumberAfter(const std::string& prefix) const {
    // The first occurrence counts, wherever it stands in its line.
    const std::size_t at = output_.find(prefix);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // strtod skips leading spaces and gives 0 when no number follows, so only a missing prefix
    // gives an empty result.
    return std::strtod(output_.c_str() + at + prefix.size(), nullptr);
}

std::optional<std::pair<double, double>> GameProcess::PairAfter(const std::string& prefix) const {
    const std::size_t at = output_.find(prefix);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    char* end = nullptr;
    // For "12.5, 40" the first strtod stops at the comma and the second skips the space, which
    // gives 12.5 and 40. Anything but a comma right after the first number gives no pair.
    const double x = std::strtod(output_.c_str() + at + prefix.size(), &end);
    if (*end != ',') {
        return std::nullopt;
    }
    return std::pair{x, std::strtod(end + 1, nullptr)};
}

std::vector<std::filesystem::path> GameProcess::FilesUnder(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    // The iterator throws when `folder` does not exist. Links to files and other special files are
    // listed too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

Engine::Sdl::SurfacePtr LoadScreenshot(const std::filesystem::path& file) {
    const Engine::Sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        return nullptr;
    }
    return Engine::Sdl::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

namespace {

// Visits the part of the square that lies inside the picture: with x = 5 and radius 10, the
// columns from 0 to 15. A square wholly outside gives no visits, so the callers must expect a
// count of 0.
template <class Visit>
void EachPixel(const SDL_Surface& picture, int x, int y, int radius, Visit visit) {
    for (int row = std::max(0, y - radius); row <= std::min(picture.h - 1, y + radius); ++row) {
        for (int column = std::max(0, x - radius); column <= std::min(picture.w - 1, x + radius); ++column) {
            visit(PixelAt(picture, column, row));
        }
    }
}

} // namespace

Engine::Sdl::Colour MeanColour(const SDL_Surface& picture, int x, int y, int radius) {
    long sum[3] = {0, 0, 0};
    long count = 0;
    EachPixel(picture, x, y, radius, [&](Engine::Sdl::Colour colour) {
        sum[0] += colour.r;
        sum[1] += colour.g;
        sum[2] += colour.b;
        ++count;
    });
    if (count == 0) {
        return {};
    }
    // Integer division rounds down, so a channel with the values 10 and 11 has a mean of 10.
    return {static_cast<Uint8>(sum[0] / count), static_cast<Uint8>(sum[1] / count), static_cast<Uint8>(sum[2] / count),
            255};
}

double ShareOf(const SDL_Surface& picture, int x, int y, int radius, bool (*test)(Engine::Sdl::Colour)) {
    long accepted = 0;
    long count = 0;
    EachPixel(picture, x, y, radius, [&](Engine::Sdl::Colour colour) {
        accepted += test(colour) ? 1 : 0;
        ++count;
    });
    // With radius 1 inside the picture, 3 accepted pixels of 9 give 0.33.
    return count == 0 ? 0.0 : static_cast<double>(accepted) / static_cast<double>(count);
}

int Distance(Engine::Sdl::Colour a, Engine::Sdl::Colour b) {
    // Alpha is left out, so the result runs from 0 for the same colour to 765 between black and
    // white.
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

} // namespace Testing
