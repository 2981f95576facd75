/*
 * Init spawns the first catchables, and from then on each catch drives the next spawn: a
 * catchable's OnCatched lands in SpawnedCatchable_OnCatched, which drops it from spawnedList and
 * calls Spawn again. Spawn ties a pooled catchable to this manager by a subscription and a list
 * entry, and both are undone when it leaves. Replacements reuse the pool and settings kept by
 * Init, so Init has to come first.
 */
#include "gameplay/CatchablesPopulationManager.h"

#include "gameplay/Pools/PoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace Game::Mechanics::GamePlay {

void CatchablesPopulationManager::Init(const Guid::GuidAssetRef& poolToSpawn, int countToSpawn,
                                       const Engine::Asset<Data::MovementSettings>& movementSettings,
                                       const Engine::Asset<Data::CatchableSettings>& settings) {
    _catchableMovementSettings = movementSettings;
    _catchableSettings = settings;
    _poolGuid = poolToSpawn;
    if (placeManager) {
        placeManager->OnViewChanged.SubscribeOnce<&CatchablesPopulationManager::PlaceManager_OnViewChanged>(this);
    }
    // Adds to whatever spawnedList already holds: with 5 tracked, a count of 3 leads to 8 if every
    // spawn succeeds. Zero or less spawns nothing.
    for (int i = 0; i < countToSpawn; ++i) {
        Spawn(_poolGuid);
    }
}

void CatchablesPopulationManager::Spawn(const Guid::GuidAssetRef& poolToSpawn) {
    Pools::PoolManager* pools = Pools::PoolManager::Instance();
    Pools::PoolObject* obj = pools ? pools->GetPoolObject(poolToSpawn) : nullptr;
    if (!obj) {
        Engine::Log::Error("Spawn: no pool holds catchables of kind '" +
                           (poolToSpawn ? poolToSpawn->Name() : std::string("(none)")) + "'");
        return;
    }
    // Draws 0 or 1, as the upper bound is left out; 1 is the right side.
    const bool right = Engine::Random::Range(0, 2) == 1;
    RectGamePlace* zone =
        placeManager ? (right ? placeManager->RightSpawnZone() : placeManager->LeftSpawnZone()) : nullptr;
    // Without a zone the object is still started and tracked, from the position it already had.
    if (zone) {
        const Engine::Vector2 p = zone->GetRandomPointInPlace();
        obj->GetTransform().SetPosition({p.x, p.y, 0.0f});
    } else {
        Engine::Log::Error("Spawn: the play field has no spawn zone on that side");
    }
    if (Engine::Log::IsHeard()) {
        const Engine::Vector3 position = obj->GetTransform().Position();
        // Fixed log text: keep it letter for letter.
        Engine::Log::Write(Engine::LogLevel::Info, "spawned.transform.position = (%.2f, %.2f, %.2f)",
                           static_cast<double>(position.x), static_cast<double>(position.y),
                           static_cast<double>(position.z));
    }

    auto* catchable = obj->GetGameObject().GetComponent<CatchableObject>();
    if (!catchable) {
        return; // placed and left there, untracked
    }
    catchable->Init(_catchableMovementSettings, _catchableSettings);
    catchable->OnCatched.Subscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
    // Listeners get a catchable that is placed and started but not yet in spawnedList.
    OnCachableSpawned.Raise(*this, *catchable);
    spawnedList.Add(*catchable);
}

void CatchablesPopulationManager::RemoveAllCatchables() {
    // All subscriptions go before the first Delete, so nothing that runs during the deletions can
    // reach the catch handler and spawn a replacement.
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
    spawnedList.Clear();
}

void CatchablesPopulationManager::SpawnedCatchable_OnCatched(CatchableObject&, CatchableObject& e) {
    OnCatchableCaught.Raise(*this, e);
    // Fixed log text: keep it letter for letter.
    Engine::Log::Info("CATCHABLE CAUGHT !!!!");
    // ColliderClick pushes the catchable to its pool before raising the event, so Spawn may hand
    // out this same object again. Done after Spawn, these two steps would strip the replacement of
    // its new subscription and list entry.
    e.OnCatched.Unsubscribe<&CatchablesPopulationManager::SpawnedCatchable_OnCatched>(this);
    spawnedList.Remove(e);
    Spawn(_poolGuid);
}

void CatchablesPopulationManager::PlaceManager_OnViewChanged(GamePlaceManager&, const Engine::Rect& before,
                                                             const Engine::Rect& after) {
    for (const auto& catchable : spawnedList) {
        if (MovementSystem* movement = catchable->movement.Get()) {
            movement->FollowView(before, after);
        }
    }
}

} // namespace Game::Mechanics::GamePlay
