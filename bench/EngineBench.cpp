// The engine's costs in play, each beside a baseline in the same run:
//   frame step: one frame of the authored game (headless, an endless play
//               of the first level, five fingers held on the field) against
//               the hand-written loop doing the same for its catchables;
//   allocations (--allocations): allocations per
//               frame in steady play (FrameAllocations.h); the exit status
//               says whether the game stayed within the allowance;
//   --frames game|hand-written CATCHABLES FRAMES: that many frames after the
//               warm-up inside RunMeasuredFrames, for an instruction count
//               under valgrind --tool=callgrind --toggle-collect=RunMeasuredFrames.
#include "bench/BenchMain.h"
#include "bench/FrameAllocations.h"
#include "bench/HandWrittenPlay.h"
#include "bench/PlayingGame.h"
#include "bench/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bench::HandWrittenPlay;
using Bench::PlayingGame;

/// The game is expensive to set up: kept while the benchmarks ask for the
/// same count. One at a time: the game's single instances are per process.
PlayingGame& GameWithFingersHeld(int catchables) {
    static std::unique_ptr<PlayingGame> game;
    static int count = 0;
    if (!game || count != catchables) {
        game.reset();
        count = catchables;
        game = std::make_unique<PlayingGame>(catchables);
        game->HoldFingers();
        for (int i = 0; i < Bench::kWarmUpFrames; ++i) {
            game->Frame();
        }
    }
    return *game;
}

void ReportPerFrame(benchmark::State& state, std::int64_t caught, std::size_t allocations) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["catches/frame"] = static_cast<double>(caught) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}

void FrameStepGame(benchmark::State& state) {
    PlayingGame& game = GameWithFingersHeld(static_cast<int>(state.range(0)));
    const std::int64_t caughtBefore = game.Caught();
    const Testing::AllocationCounter allocations;
    for (auto _ : state) {
        game.Frame();
    }
    ReportPerFrame(state, game.Caught() - caughtBefore, allocations.Count());
}

void FrameStepHandWritten(benchmark::State& state) {
    HandWrittenPlay play(GameWithFingersHeld(static_cast<int>(state.range(0))), static_cast<int>(state.range(0)));
    const std::int64_t caughtBefore = play.field.Caught();
    const Testing::AllocationCounter allocations;
    for (auto _ : state) {
        play.field.Step(PlayingGame::kFrame, play.touches);
    }
    ReportPerFrame(state, play.field.Caught() - caughtBefore, allocations.Count());
}

// Each game beside its baseline, so that one game set-up serves both.
BENCHMARK(FrameStepGame)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepHandWritten)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepGame)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepHandWritten)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepGame)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameStepHandWritten)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Not inlined, so that callgrind can count from it.
[[gnu::noinline]] void RunMeasuredFrames(PlayingGame* game, HandWrittenPlay* handWritten, int frames) {
    for (int i = 0; i < frames; ++i) {
        game ? game->Frame() : handWritten->Step();
    }
}

int RunFrames(const std::string& which, int catchables, int frames) {
    PlayingGame& game = GameWithFingersHeld(catchables);
    if (which == "game") {
        RunMeasuredFrames(&game, nullptr, frames);
    } else if (which == "hand-written") {
        HandWrittenPlay play(game, catchables);
        RunMeasuredFrames(nullptr, &play, frames);
    } else {
        std::cerr << "--frames: game or hand-written\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--frames") == 0) {
        return RunFrames(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    }
    if (argc == 2 && std::strcmp(argv[1], "--allocations") == 0) {
        return Bench::CountFrameAllocations();
    }
    const Bench::Options options = Bench::TakeOptions(argc, argv);
    return Bench::RunBenchmarks(
        argc, argv, options,
        {
            {"frame step, 10 catchables: game / hand-written", "FrameStepGame/10", "FrameStepHandWritten/10"},
            {"frame step, 1000 catchables: game / hand-written", "FrameStepGame/1000", "FrameStepHandWritten/1000"},
            {"frame step, 10000 catchables: game / hand-written", "FrameStepGame/10000", "FrameStepHandWritten/10000"},
        });
}
