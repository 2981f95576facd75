// Start-up of the desktop game as whole processes, each run beside the bare
// SDL2 program of bench/BareWindow.cpp (the same offscreen window, presented
// once) in turn, game and yardstick one after the other, so that the ratio
// holds while the machine's speed drifts:
//   first frame: from starting the process to its first presented frame
//                ("First frame shown" on its output), offscreen on the
//                software renderer: a player's start (the consent form
//                answered before) and the very first one (the form over
//                the splash);
//   demo memory: the largest resident set of the whole demo (the README's
//                --demo) against the bare program's.
// Every run keeps its files in a folder of its own, never the player's.
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr std::string_view kShown = "First frame shown\n";

struct ProcessRun {
    bool shown = false;
    double firstFrameSeconds = 0.0;
    double wholeSeconds = 0.0;
    double peakMiB = 0.0;
    int exitCode = -1;
};

/// A folder for the runs' home and data, removed afterwards.
class Scratch {
public:
    Scratch() { std::filesystem::create_directories(Data() / "Pounce"); }

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path Data() const { return Path() / "data"; }
    /// A player who answered the consent form before.
    void Answered() const {
        std::ofstream(Data() / "Pounce" / "preferences.json") << R"({"consentChoice": "granted"})";
    }
    /// Nothing stored yet: the very first start.
    void Forget() const {
        std::error_code ignored;
        std::filesystem::remove_all(Data() / "Pounce", ignored);
    }

private:
    Testing::TempFolder folder_;
};

std::vector<std::string> EnvironmentFor(const Scratch& scratch) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_DATA_HOME=")) {
            variables.emplace_back(text);
        }
    }
    variables.push_back("HOME=" + scratch.Path().string());
    variables.push_back("XDG_DATA_HOME=" + scratch.Data().string());
    return variables;
}

std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs the program to its end, its output read through a pipe as it comes.
ProcessRun Run(std::vector<std::string> arguments, const Scratch& scratch) {
    ProcessRun run;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addchdir_np(&actions, scratch.Path().c_str());
    std::vector<std::string> environment = EnvironmentFor(scratch);
    std::vector<char*> argv = Pointers(arguments);
    std::vector<char*> envp = Pointers(environment);

    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return run;
    }
    std::string output;
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        output.append(buffer, static_cast<std::size_t>(got));
        if (!run.shown && output.find(kShown) != std::string::npos) {
            run.shown = true;
            run.firstFrameSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.wholeSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : 0.5 * (values[middle - 1] + values[middle]);
}

enum class Start { Player, First };

void FirstFrame(benchmark::State& state, Start start) {
    const Scratch scratch;
    if (start == Start::Player) {
        scratch.Answered();
    }
    std::vector<double> game, bare, ratio, whole, peak, barePeak;
    for (auto _ : state) {
        if (start == Start::First) {
            scratch.Forget();
        }
        const ProcessRun yardstick = Run({POUNCE_BARE_WINDOW}, scratch);
        const ProcessRun played = Run({POUNCE_BINARY, "--offscreen", "--quit-after", "0.001"}, scratch);
        if (!yardstick.shown || !played.shown) {
            state.SkipWithError("a run never said \"First frame shown\"");
            break;
        }
        state.SetIterationTime(played.firstFrameSeconds);
        game.push_back(played.firstFrameSeconds * 1e3);
        bare.push_back(yardstick.firstFrameSeconds * 1e3);
        ratio.push_back(played.firstFrameSeconds / yardstick.firstFrameSeconds);
        whole.push_back(played.wholeSeconds * 1e3);
        peak.push_back(played.peakMiB);
        barePeak.push_back(yardstick.peakMiB);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["bare_ms"] = Median(bare);
    state.counters["x_bare"] = Median(ratio);
    state.counters["game_exit_ms"] = Median(whole);
    state.counters["game_MiB"] = Median(peak);
    state.counters["bare_MiB"] = Median(barePeak);
}

void DemoMemory(benchmark::State& state) {
    const Scratch scratch;
    std::vector<double> peak, barePeak;
    for (auto _ : state) {
        const ProcessRun yardstick = Run({POUNCE_BARE_WINDOW}, scratch);
        const ProcessRun demo = Run({POUNCE_BINARY, "--demo", (scratch.Path() / "shots").string()}, scratch);
        if (demo.exitCode != 0) {
            state.SkipWithError("the demo did not play to its end");
            break;
        }
        state.SetIterationTime(demo.wholeSeconds);
        peak.push_back(demo.peakMiB);
        barePeak.push_back(yardstick.peakMiB);
    }
    state.counters["demo_MiB"] = Median(peak);
    state.counters["bare_MiB"] = Median(barePeak);
}

BENCHMARK_CAPTURE(FirstFrame, player_start, Start::Player)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(FirstFrame, first_start, Start::First)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(DemoMemory)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
