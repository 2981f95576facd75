// The game's processor time as a player's machine spends it, whole
// processes offscreen on the software renderer, a player's start (the
// consent form answered before):
//   play: processor time per presented frame over a play of 10 targets
//         (endless, a paw every second, the log as shipped) that a script
//         plays offscreen at 1080 x 1920, a sixtieth of a second a frame,
//         one frame after the other, against bench/BarePlay.cpp drawing
//         the same textures as many frames, in turn;
//   still screen: the processor time the level choice costs while nobody
//         touches it (the seconds after the splash are left out).
// Frames are counted by bench/PresentCounter.cpp, preloaded into both.
#include "bench/BenchMain.h"
#include "bench/ProcessRun.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Bench::Median;
using Bench::ProcessRun;
using Bench::Run;
using Bench::Scratch;

// The splash is gone and the level choice shown this long after the
// first frame.
constexpr double kLevelChoiceShown = 3.0;

/// The play: past the splash, ten targets, endless, then `seconds` of it.
std::string PlayScript(double seconds) {
    const double start = 3.6;
    return "2.6 tap \"Level Tile\"\n"
           "3.0 tap \"Targets Slider\" 0.98 0.5\n"
           "3.1 tap \"Duration Slider\" 0.98 0.5\n"
           "3.5 tap \"Play Button\"\n"
           "3.6 paw every 1\n" +
           std::to_string(start + seconds) + " paw stop\n";
}

void PlayFrameCpu(benchmark::State& state, double seconds) {
    const Scratch scratch;
    scratch.Answered();
    const std::filesystem::path script = scratch.Path() / "play.script";
    std::ofstream(script) << PlayScript(seconds);
    Bench::ProcessSpec game;
    game.arguments = {POUNCE_BINARY,   "--offscreen", "--script",
                      script.string(), "--data-dir",  (scratch.Data() / "Pounce").string()};
    game.countPresents = true;
    Bench::ProcessSpec bare;
    bare.countPresents = true;
    std::vector<double> gameMs, bareMs, ratio, frames;
    for (auto _ : state) {
        const ProcessRun played = Run(game, scratch);
        bare.arguments = {POUNCE_BARE_PLAY, std::to_string(played.presents), POUNCE_BAKED_PICTURES, POUNCE_LABEL_FONT};
        const ProcessRun yardstick = Run(bare, scratch);
        if (played.exitCode != 0 || yardstick.exitCode != 0 || played.presents == 0 || yardstick.presents == 0) {
            state.SkipWithError("the play or the bare loop did not run to its end");
            break;
        }
        const double perGame = played.cpuSeconds / static_cast<double>(played.presents);
        const double perBare = yardstick.cpuSeconds / static_cast<double>(yardstick.presents);
        state.SetIterationTime(played.cpuSeconds);
        gameMs.push_back(perGame * 1e3);
        bareMs.push_back(perBare * 1e3);
        ratio.push_back(perGame / perBare);
        frames.push_back(static_cast<double>(played.presents));
    }
    state.counters["game_ms/frame"] = Median(gameMs);
    state.counters["bare_ms/frame"] = Median(bareMs);
    state.counters["x_bare"] = Median(ratio);
    state.counters["frames"] = Median(frames);
}

void StillScreenCpu(benchmark::State& state, double seconds) {
    const Scratch scratch;
    scratch.Answered();
    Bench::ProcessSpec game;
    game.arguments = {POUNCE_BINARY, "--offscreen", "--verbose", "--quit-after",
                      std::to_string(kLevelChoiceShown + seconds + 1.0)};
    game.cpuFrom = kLevelChoiceShown;
    game.cpuUntil = kLevelChoiceShown + seconds;
    std::vector<double> cpu;
    for (auto _ : state) {
        const ProcessRun shown = Run(game, scratch);
        if (shown.exitCode != 0 || !shown.shown) {
            state.SkipWithError("the game did not run to its end");
            break;
        }
        state.SetIterationTime(shown.cpuBetweenSeconds);
        cpu.push_back(shown.cpuBetweenSeconds);
    }
    state.counters["cpu_s"] = Median(cpu);
    state.counters["seconds"] = seconds;
}

} // namespace

int main(int argc, char** argv) {
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    benchmark::RegisterBenchmark("PlayFrameCpu", PlayFrameCpu, options.quick ? 4.0 : 60.0)
        ->UseManualTime()
        ->Unit(benchmark::kSecond)
        ->Iterations(options.quick ? 1 : 3);
    benchmark::RegisterBenchmark("StillScreenCpu", StillScreenCpu, options.quick ? 3.0 : 12.0)
        ->UseManualTime()
        ->Unit(benchmark::kSecond)
        ->Iterations(options.quick ? 1 : 3);
    return Bench::RunBenchmarks(argc, argv, options);
}
