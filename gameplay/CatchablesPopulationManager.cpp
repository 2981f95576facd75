#include "gameplay/CatchablesPopulationManager.h"

#include "platform/engine/Log.h"

#include <algorithm>

namespace Game::Mechanics::GamePlay {

void CatchablesPopulationManager::Init(const Guid::GuidAssetRef& poolToSpawn, int,
                                       const Engine::Asset<Data::MovementSettings>& movementSettings,
                                       const Engine::Asset<Data::CatchableSettings>& settings) {
    _catchableMovementSettings = movementSettings;
    _catchableSettings = settings;
    _poolGuid = poolToSpawn;
}

void CatchablesPopulationManager::RemoveAllCatchables() {
    for (const auto& catchable : spawnedList) {
        if (catchable) {
            catchable->OnCatched.Unsubscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
        }
    }
    for (const auto& catchable : spawnedList) {
        if (catchable) {
            catchable->Delete();
        }
    }
    spawnedList.clear();
}

void CatchablesPopulationManager::SpawnedCatchable_OnCatched(CatchableObject&, CatchableObject& e) {
    OnCatchableCaught.Raise(*this, e);
    Engine::Log::Info("CATCHABLE CAUGHT !!!!");
    e.OnCatched.Unsubscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
    std::erase_if(spawnedList, [&](const Engine::Ref<CatchableObject>& listed) { return listed.Get() == &e; });
}

} // namespace Game::Mechanics::GamePlay
