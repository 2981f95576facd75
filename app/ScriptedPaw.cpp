#include "app/ScriptedPaw.h"

#include "app/OnScreen.h"

namespace Game {

void ScriptedPaw::Lift() {
    touches_.Release(kFinger);
}

std::optional<Engine::Vector2> ScriptedPaw::Pounce() {
    if (touches_.IsDown(kFinger)) {
        return std::nullopt;
    }
    // One under a control (the pause button) is left alone: this cat plays
    // on until the time is up.
    const std::vector<Engine::Vector2> reach = CatchablesInReach(world_);
    if (reach.empty()) {
        return std::nullopt;
    }
    touches_.Press(kFinger, reach.front());
    ++taps_;
    return reach.front();
}

} // namespace Game
