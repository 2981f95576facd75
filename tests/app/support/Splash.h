#pragma once

#include "platform/headless/HeadlessRunner.h"

namespace Testing {

/// Runs the authored game's start a little past its splash (2 s of game
/// time), after which the level choice is open.
inline void StepPastTheSplash(Engine::Headless::HeadlessRunner& runner, float frameSeconds = 1.0f / 60.0f) {
    runner.StepSeconds(2.1, frameSeconds);
}

} // namespace Testing
