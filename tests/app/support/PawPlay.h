#pragma once

#include "app/Scripting/ScriptedPaw.h"
#include "platform/headless/HeadlessRunner.h"

namespace Testing {

/// Plays the running level as the scene tests' cat does: the paw is lifted
/// before every frame and pounces on every sixth, for as long as
/// `keepPlaying(frame)` holds (frames count from 1).
template <class KeepPlaying>
void PlayWithAPaw(Engine::Headless::HeadlessRunner& runner, KeepPlaying&& keepPlaying,
                  float frameSeconds = 1.0f / 60.0f) {
    Game::ScriptedPaw paw(runner.GetWorld(), runner.Touches());
    for (int frame = 1; keepPlaying(frame); ++frame) {
        paw.Lift();
        if (frame % 6 == 0) {
            paw.Pounce();
        }
        runner.Step(frameSeconds);
    }
}

} // namespace Testing
