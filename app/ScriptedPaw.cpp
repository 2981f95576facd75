#include "app/ScriptedPaw.h"

#include "gameplay/CatchablesPopulationManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/ui/EventSystem.h"

namespace Game {
namespace {
constexpr int kPaw = 0;
} // namespace

void ScriptedPaw::Step(float deltaSeconds) {
    Engine::World& world = runner_.GetWorld();
    runner_.Touches().Release(kPaw);
    const auto* population = world.FindComponent<Mechanics::GamePlay::CatchablesPopulationManager>();
    const Engine::Camera* camera = world.MainCamera();
    if (++frame_ % framesBetweenTaps_ == 0 && population && camera) {
        const Engine::ScreenSize screen = world.Screen();
        for (const auto& catchable : population->SpawnedList()) {
            if (!catchable) {
                continue;
            }
            // Where the catchable is drawn now is where this frame's touch test looks.
            const Engine::Vector2 at = camera->WorldToScreenPoint(catchable->GetTransform().Position()).XY();
            // One under a control (the pause button) is left alone: this cat
            // plays on until the time is up.
            if (at.x >= 0.0f && at.y >= 0.0f && at.x < static_cast<float>(screen.width) &&
                at.y < static_cast<float>(screen.height) && !Engine::UI::EventSystem::ControlAt(world, at)) {
                runner_.Touches().Press(kPaw, at);
                ++taps_;
                break;
            }
        }
    }
    runner_.Step(deltaSeconds);
}

} // namespace Game
