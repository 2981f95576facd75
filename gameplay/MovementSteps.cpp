#include "gameplay/MovementSteps.h"

#include "gameplay/MovementSystem.h"
#include "platform/engine/Clock.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {

void MovementSteps::OnLateFrame() {
    Engine::TransformStore& transforms = GetWorld().Transforms();
    const float delta = GetWorld().Time().DeltaTime();
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
        if (TakesPart(i)) {
            MemberAt(i).RunFrame(RecordAt(i), transforms, TransformOf(i), delta);
        }
    }
}

} // namespace Game::Mechanics::GamePlay
