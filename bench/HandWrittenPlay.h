#pragma once

#include "bench/HandWrittenField.h"
#include "bench/PlayingGame.h"

#include <vector>

namespace Bench {

/// The hand-written field with the kind, view and held fingers of `game`,
/// warmed up as the game is.
struct HandWrittenPlay {
    HandWrittenPlay(const PlayingGame& game, int catchables)
        : field(game.Kind(), catchables, game.View(), static_cast<float>(game.Screen().height)),
          touches(PlayingGame::HeldTouches()) {
        for (int i = 0; i < kWarmUpFrames; ++i) {
            Step();
        }
    }
    void Step() { field.Step(PlayingGame::kFrame, touches); }

    HandWrittenField field;
    std::vector<Engine::Touch> touches;
};

} // namespace Bench
