// The engine's costs in play, each beside a baseline in the same run:
//   frame step: one frame of the authored game (headless, an endless play
//               of the first level, five fingers held on the field) against
//               the hand-written loop doing the same for its catchables;
//   allocations (--allocations): heap allocations per frame in steady play,
//               counted by the replaced global operator new; the exit status
//               says whether the game made none.
#include "bench/HandWrittenField.h"
#include "bench/PlayingGame.h"
#include "bench/RatioReporter.h"
#include "tests/support/AllocationCounter.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bench::HandWrittenField;
using Bench::PlayingGame;

constexpr int kWarmUpFrames = 600;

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
        for (int i = 0; i < kWarmUpFrames; ++i) {
            game->Frame();
        }
    }
    return *game;
}

/// The hand-written field of the same kind, view and fingers as `game`'s.
struct HandWrittenPlay {
    HandWrittenPlay(const PlayingGame& game, int catchables)
        : field(game.Kind(), catchables, game.View(), static_cast<float>(game.Screen().height)),
          touches(PlayingGame::HeldTouches()) {
        for (int i = 0; i < kWarmUpFrames; ++i) {
            field.Step(PlayingGame::kFrame, touches);
        }
    }
    HandWrittenField field;
    std::vector<Engine::Touch> touches;
};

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

// Allocations ---------------------------------------------------------------

struct AllocationCase {
    const char* name;
    int catchables;
    bool heldFingers; // else a paw every 6th frame
};

constexpr AllocationCase kAllocationCases[] = {
    {"a paw every 6th frame, 10 catchables", 10, false},
    {"a paw every 6th frame, 1000 catchables", 1000, false},
    {"5 held fingers, 10 catchables", 10, true},
    {"5 held fingers, 1000 catchables", 1000, true},
};
constexpr int kPawEvery = 6;
constexpr int kCountedFrames = 600;

double AllocationsPerFrame(PlayingGame& game, const AllocationCase& scenario) {
    if (scenario.heldFingers) {
        game.HoldFingers();
    }
    auto frame = [&] { scenario.heldFingers ? game.Frame() : game.PawFrame(kPawEvery); };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < kCountedFrames; ++i) {
        frame();
    }
    return static_cast<double>(allocations.Count()) / kCountedFrames;
}

double HandWrittenAllocationsPerFrame(const PlayingGame& game, int catchables) {
    HandWrittenPlay play(game, catchables);
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < kCountedFrames; ++i) {
        play.field.Step(PlayingGame::kFrame, play.touches);
    }
    return static_cast<double>(allocations.Count()) / kCountedFrames;
}

/// Prints each case's count beside the hand-written loop's; fails when the
/// game allocated in any.
int CountAllocations() {
    bool none = true;
    for (const AllocationCase& scenario : kAllocationCases) {
        PlayingGame playing(scenario.catchables);
        const double game = AllocationsPerFrame(playing, scenario);
        const double handWritten = HandWrittenAllocationsPerFrame(playing, scenario.catchables);
        std::cout << "allocations per frame after " << kWarmUpFrames << " frames, " << scenario.name << ": game "
                  << game << ", hand-written " << handWritten << '\n';
        none = none && game == 0.0;
    }
    return none ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--allocations") == 0) {
        return CountAllocations();
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    Bench::RatioReporter reporter({
        {"frame step, 10 catchables: game / hand-written", "FrameStepGame/10", "FrameStepHandWritten/10"},
        {"frame step, 1000 catchables: game / hand-written", "FrameStepGame/1000", "FrameStepHandWritten/1000"},
        {"frame step, 10000 catchables: game / hand-written", "FrameStepGame/10000", "FrameStepHandWritten/10000"},
    });
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
