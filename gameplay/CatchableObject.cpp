#include "gameplay/CatchableObject.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace Game::Mechanics::GamePlay {

void CatchableObject::Init(const Engine::Asset<Data::MovementSettings>&,
                           const Engine::Asset<Data::CatchableSettings>& catchableSettings) {
    _pointsForCatch = catchableSettings->pointsReward;
}

void CatchableObject::Delete() {
    Engine::Log::Info("Delete Catchable !!! ");
    GetWorld().Destroy(GetGameObject());
}

} // namespace Game::Mechanics::GamePlay
