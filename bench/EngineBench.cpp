// The engine's costs in play, each beside a baseline in the same run:
//   frame step: one frame of the authored game (headless, an endless play
//               of the first level, five fingers held on the field) against
//               the hand-written loop doing the same for its catchables,
//               with the log off and with the log as the desktop game
//               writes it (every line to pounce.log); and the game's cost
//               per catchable at 100,000 against its cost at 10,000;
//   allocations (--allocations): allocations per
//               frame in steady play (FrameAllocations.h); the exit status
//               says whether the game stayed within the allowance;
//   --frames game|hand-written CATCHABLES FRAMES: that many frames after the
//               warm-up inside RunMeasuredFrames, for an instruction count
//               under valgrind --tool=callgrind --toggle-collect=RunMeasuredFrames.
#include "app/Desktop/LogFile.h"
#include "app/Desktop/ScratchFolder.h"
#include "bench/BenchMain.h"
#include "bench/FrameAllocations.h"
#include "bench/HandWrittenPlay.h"
#include "bench/PlayingGame.h"
#include "bench/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <optional>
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

/// The log as the desktop game keeps it: every line to pounce.log, in a
/// scratch folder of its own.
class ShippedLog {
public:
    ShippedLog() { file_.OpenIn(folder_.Path()); }

private:
    Game::ScratchFolder folder_;
    Game::LogFile file_;
};

enum LogMode : std::int64_t { kLogOff = 0, kLogAsShipped = 1 };

void ReportPerFrame(benchmark::State& state, std::int64_t caught, std::size_t allocations) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["catches/frame"] = static_cast<double>(caught) / frames;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / frames;
}

void FrameStepGame(benchmark::State& state) {
    PlayingGame& game = GameWithFingersHeld(static_cast<int>(state.range(0)));
    std::optional<ShippedLog> log;
    if (state.range(1) == kLogAsShipped) {
        log.emplace();
    }
    const std::int64_t caughtBefore = game.Caught();
    const Testing::AllocationCounter allocations;
    for (auto _ : state) {
        game.Frame();
    }
    ReportPerFrame(state, game.Caught() - caughtBefore, allocations.Count());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

double Seconds(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

// The game's frame and the hand-written one in turn, frame for frame, so
// that both meet the same machine: the ratio pair by pair (its median,
// x_hand) holds however the load drifts during the run.
void FrameStepInTurn(benchmark::State& state) {
    const int catchables = static_cast<int>(state.range(0));
    PlayingGame& game = GameWithFingersHeld(catchables);
    HandWrittenPlay play(game, catchables);
    std::optional<ShippedLog> log;
    if (state.range(1) == kLogAsShipped) {
        log.emplace();
    }
    std::vector<double> gameSeconds, handWrittenSeconds, ratios;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        const auto gameDone = std::chrono::steady_clock::now();
        play.Step();
        const auto handWrittenDone = std::chrono::steady_clock::now();
        state.SetIterationTime(Seconds(gameDone - start));
        gameSeconds.push_back(Seconds(gameDone - start));
        handWrittenSeconds.push_back(Seconds(handWrittenDone - gameDone));
        ratios.push_back(gameSeconds.back() / handWrittenSeconds.back());
    }
    state.counters["game_us"] = Median(gameSeconds) * 1e6;
    state.counters["hand_us"] = Median(handWrittenSeconds) * 1e6;
    state.counters["x_hand"] = Median(ratios);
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

// Each game beside its baseline, so that one game set-up serves all three.
constexpr int kCounts[] = {10, 1000, 10000, 100000};
// The short form only shows that every benchmark runs: the large fields
// would spend seconds on setting up alone.
constexpr int kLargestQuickCount = 1000;

benchmark::internal::Benchmark* FrameStepCases(benchmark::internal::Benchmark* benchmark) {
    return benchmark->ArgNames({"catchables", "log"})->Unit(benchmark::kMicrosecond);
}

void RegisterFrameSteps(const Bench::Options& options) {
    for (const int count : kCounts) {
        if (options.quick && count > kLargestQuickCount) {
            break;
        }
        FrameStepCases(benchmark::RegisterBenchmark("FrameStepGame", FrameStepGame)->Args({count, kLogOff}));
        FrameStepCases(benchmark::RegisterBenchmark("FrameStepGame", FrameStepGame)->Args({count, kLogAsShipped}));
        benchmark::RegisterBenchmark("FrameStepHandWritten", FrameStepHandWritten)
            ->Arg(count)
            ->ArgName("catchables")
            ->Unit(benchmark::kMicrosecond);
        for (const LogMode log : {kLogOff, kLogAsShipped}) {
            FrameStepCases(benchmark::RegisterBenchmark("FrameStepInTurn", FrameStepInTurn)->Args({count, log}))
                ->UseManualTime();
        }
    }
}

std::vector<Bench::RatioReporter::Ratio> FrameStepRatios() {
    std::vector<Bench::RatioReporter::Ratio> ratios;
    for (const int count : kCounts) {
        const std::string n = std::to_string(count);
        const std::string handWritten = "FrameStepHandWritten/catchables:" + n;
        ratios.push_back({"frame step, " + n + " catchables, log off: game / hand-written",
                          "FrameStepGame/catchables:" + n + "/log:0", handWritten});
        ratios.push_back({"frame step, " + n + " catchables, log as shipped: game / hand-written",
                          "FrameStepGame/catchables:" + n + "/log:1", handWritten});
    }
    ratios.push_back({"frame step per catchable, log off: game at 100000 / game at 10000",
                      "FrameStepGame/catchables:100000/log:0", "FrameStepGame/catchables:10000/log:0", 100000.0,
                      10000.0});
    ratios.push_back({"frame step per catchable: hand-written at 100000 / hand-written at 10000",
                      "FrameStepHandWritten/catchables:100000", "FrameStepHandWritten/catchables:10000", 100000.0,
                      10000.0});
    return ratios;
}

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
    RegisterFrameSteps(options);
    return Bench::RunBenchmarks(argc, argv, options, FrameStepRatios());
}
