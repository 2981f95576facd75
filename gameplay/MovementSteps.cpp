#include "gameplay/MovementSteps.h"

#include "gameplay/MovementSystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {

void MovementSteps::OnLateFrame() {
    Engine::World& world = GetWorld();
    const MovementFrame frame{world.Transforms(), world.Routines(), world.Time().DeltaTime()};
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (TakesPart(i)) {
            MemberAt(i).RunFrame(RecordAt(i), TransformOf(i), frame);
        }
    }
}

} // namespace Game::Mechanics::GamePlay
