#include "app/ScriptedPaw.h"

#include "gameplay/CatchablesPopulationManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/EventSystem.h"

namespace Game {

void ScriptedPaw::Lift() {
    touches_.Release(kFinger);
}

std::optional<Engine::Vector2> ScriptedPaw::Pounce() {
    const auto* population = world_.FindComponent<Mechanics::GamePlay::CatchablesPopulationManager>();
    const Engine::Camera* camera = world_.MainCamera();
    if (!population || !camera || touches_.IsDown(kFinger)) {
        return std::nullopt;
    }
    const Engine::ScreenSize screen = world_.Screen();
    for (const auto& catchable : population->SpawnedList()) {
        if (!catchable) {
            continue;
        }
        // Where the catchable is drawn now is where this frame's touch test looks.
        const Engine::Vector2 at = camera->WorldToScreenPoint(catchable->GetTransform().Position()).XY();
        // One under a control (the pause button) is left alone: this cat
        // plays on until the time is up.
        if (at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(screen.width) &&
            at.y < static_cast<float>(screen.height) && !Engine::UI::EventSystem::ControlAt(world_, at)) {
            touches_.Press(kFinger, at);
            ++taps_;
            return at;
        }
    }
    return std::nullopt;
}

} // namespace Game
