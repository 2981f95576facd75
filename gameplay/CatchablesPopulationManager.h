#pragma once

#include "gameplay/CatchableObject.h"
#include "gameplay/Data/CatchableSettings.h"
#include "gameplay/Data/MovementSettings.h"
#include "gameplay/GamePlaceManager.h"
#include "gameplay/Guid/GuidAsset.h"
#include "gameplay/SpawnedCatchables.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Game::Mechanics::GamePlay {

/// Keeps a play's number of catchables on the field: spawns them from the
/// pool of the play's kind into a random one of the two spawn zones,
/// replaces each caught one at once (inside the catch, so the count never
/// drops), carries them along when the field's view changes (a turned
/// screen), and sends them all back to the pool when the play ends.
///
/// A kind without a pool spawns nothing (an error line per attempt).
class CatchablesPopulationManager final : public Engine::Component {
public:
    // Authored.
    Engine::Ref<GamePlaceManager> placeManager;

    /// Raised for every spawned catchable.
    Engine::Event<CatchablesPopulationManager&, CatchableObject&> OnCachableSpawned;
    /// Raised for every catch, before the replacement is spawned.
    Engine::Event<CatchablesPopulationManager&, CatchableObject&> OnCatchableCaught;

    void Init(const Guid::GuidAssetRef& poolToSpawn, int countToSpawn,
              const Engine::Asset<Data::MovementSettings>& movementSettings,
              const Engine::Asset<Data::CatchableSettings>& settings);
    /// Takes every catchable off the field; raises nothing and spawns nothing.
    void RemoveAllCatchables();
    void Disable() { RemoveAllCatchables(); }

    /// The catchables on the field, in the order they were spawned.
    const SpawnedCatchables& SpawnedList() const { return spawnedList; }

private:
    void Spawn(const Guid::GuidAssetRef& poolToSpawn);
    void SpawnedCatchable_OnCatched(CatchableObject& sender, CatchableObject& e);
    void PlaceManager_OnViewChanged(GamePlaceManager& sender, const Engine::Rect& before, const Engine::Rect& after);

    Guid::GuidAssetRef _poolGuid;
    Engine::Asset<Data::MovementSettings> _catchableMovementSettings;
    Engine::Asset<Data::CatchableSettings> _catchableSettings;
    SpawnedCatchables spawnedList;
};

} // namespace Game::Mechanics::GamePlay
