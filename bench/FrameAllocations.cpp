/*
 * Plays fixed cases of the game, counts the heap allocations of the frames that follow a warm-up,
 * and does the same for the hand-written loop as a comparison. Only the game's count decides the
 * result: one allocation in a case is enough to fail it, yet the remaining cases still run and
 * print. Set-up always comes before a counter is created, so that it stays out of the figures.
 */
#include "bench/FrameAllocations.h"

#include "app/Desktop/LogFile.h"
#include "bench/HandWrittenPlay.h"
#include "bench/PlayingGame.h"
#include "platform/engine/RoutineFramePool.h"
#include "platform/services/JsonFilePreferencesStore.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/TempFolder.h"

#include <cstddef>
#include <cstdint>
#include <iostream>

namespace Bench {
namespace {

constexpr int kPawEvery = 6;
constexpr int kCountedFrames = 600;
constexpr int kSkipped = 77;

struct Case {
    const char* name;
    int catchables;
    bool heldFingers; // else a paw every 6th frame
};

constexpr Case kCases[] = {
    {"a paw every 6th frame, 10 catchables", 10, false}, {"a paw every 6th frame, 1000 catchables", 1000, false},
    {"5 held fingers, 10 catchables", 10, true},         {"5 held fingers, 1000 catchables", 1000, true},
    {"5 held fingers, 10000 catchables", 10000, true},
};

struct Count {
    std::size_t allocations = 0;
    std::int64_t catches = 0;
};

Count CountGame(PlayingGame& game, const Case& scenario) {
    if (scenario.heldFingers) {
        game.HoldFingers();
    }
    // Warm-up and counted frames go through the same call, so what is counted is the kind of frame
    // that was warmed up.
    auto frame = [&] { scenario.heldFingers ? game.Frame() : game.PawFrame(kPawEvery); };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    // Caught() is a running total that includes the warm-up; the difference gives the catches of
    // the counted frames alone.
    const std::int64_t caughtBefore = game.Caught();
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < kCountedFrames; ++i) {
        frame();
    }
    return {allocations.Count(), game.Caught() - caughtBefore};
}

// The play is built before the counter, so only its steps are counted.
std::size_t CountHandWritten(const PlayingGame& game, int catchables) {
    HandWrittenPlay play(game, catchables);
    const Testing::AllocationCounter allocations;
    for (int i = 0; i < kCountedFrames; ++i) {
        play.Step();
    }
    return allocations.Count();
}

} // namespace

int CountFrameAllocations() {
    if (!Engine::RoutineFramePool::Recycles()) {
        std::cout << "allocations: not counted, routine frames come from the plain heap in this build\n";
        return kSkipped;
    }
    bool within = true;
    for (const Case& scenario : kCases) {
        // The log and the preferences as the desktop keeps them: every line
        // to pounce.log, the play under way to preferences.json at every catch.
        const Testing::TempFolder folder;
        // Declaration order matters: the game is given a pointer to the preferences and must go
        // before them, and the folder, made first, is removed last, after the log and the
        // preferences that write into it.
        Services::JsonFilePreferencesStore preferences(folder / "preferences.json");
        PlayingGame game(scenario.catchables, &preferences);
        Game::LogFile log;
        log.OpenIn(folder.Path());
        const Count counted = CountGame(game, scenario);
        const std::size_t handWritten = CountHandWritten(game, scenario.catchables);
        // Divided as doubles, so 3 allocations in 600 frames show as 0.005 and not as 0.
        std::cout << "allocations, " << scenario.name << ": game "
                  << static_cast<double>(counted.allocations) / kCountedFrames << " per frame (" << counted.allocations
                  << " in " << kCountedFrames << " frames, " << counted.catches << " catches), hand-written "
                  << static_cast<double>(handWritten) / kCountedFrames << '\n';
        // Once false it stays false, whatever later cases count.
        within = within && counted.allocations == 0;
    }
    return within ? 0 : 1;
}

} // namespace Bench
