#include "app/Scripting/ScriptedPaw.h"

#include "app/Scripting/OnScreen.h"
#include "platform/ui/EventSystem.h"

namespace Game {

void ScriptedPaw::Lift() {
    touches_.Release(kFinger);
}

std::optional<Engine::Vector2> ScriptedPaw::Pounce() {
    if (touches_.IsDown(kFinger)) {
        return std::nullopt;
    }
    // One under a control (the pause button) is left alone: this cat plays
    // on until the time is up. Only the first is wanted: finding the
    // control under each of a thousand would cost more than the frame.
    CatchablesInView(world_, inView_);
    for (const Engine::Vector2 at : inView_) {
        if (!Engine::UI::EventSystem::ControlAt(world_, at)) {
            touches_.Press(kFinger, at);
            ++taps_;
            return at;
        }
    }
    return std::nullopt;
}

} // namespace Game
