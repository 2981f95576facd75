#include "app/Scripting/ScriptedPaw.h"

#include "app/Scripting/OnScreen.h"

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
    CatchablesInReach(world_, reach_);
    if (reach_.empty()) {
        return std::nullopt;
    }
    touches_.Press(kFinger, reach_.front());
    ++taps_;
    return reach_.front();
}

} // namespace Game
