// Start-up of the desktop game as whole processes, each run beside the bare
// SDL2 program of bench/BareWindow.cpp (the same offscreen window, presented
// once) in turn, game and yardstick one after the other, so that the ratio
// holds while the machine's speed drifts:
//   first frame: from starting the process to its first presented frame
//                ("First frame shown" on its console), offscreen on the
//                software renderer: a player's start (the consent form
//                answered before) and the very first one (the form over
//                the splash);
//   demo memory: the largest resident set of the whole demo (the README's
//                --demo) against the bare program's.
// Every run keeps its files in a folder of its own, never the player's.
#include "bench/BenchMain.h"
#include "bench/ProcessRun.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Bench::Median;
using Bench::ProcessRun;
using Bench::Run;
using Bench::Scratch;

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
        // --verbose: the console says when the first frame is shown.
        const ProcessRun played = Run({POUNCE_BINARY, "--offscreen", "--quit-after", "0.001", "--verbose"}, scratch);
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

} // namespace

int main(int argc, char** argv) {
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    const int starts = options.quick ? 2 : 20;
    benchmark::RegisterBenchmark("FirstFrame/player_start", FirstFrame, Start::Player)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(starts);
    benchmark::RegisterBenchmark("FirstFrame/first_start", FirstFrame, Start::First)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(starts);
    benchmark::RegisterBenchmark("DemoMemory", DemoMemory)
        ->UseManualTime()
        ->Unit(benchmark::kSecond)
        ->Iterations(options.quick ? 1 : 3);
    return Bench::RunBenchmarks(argc, argv, options);
}
