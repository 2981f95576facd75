#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "gameplay/Pools/Pool.h"
#include "platform/engine/Ref.h"

#include <utility>

namespace Game::Mechanics::Pools {

/// One entry of the pool registry: the pool that holds a kind.
struct PoolInstance {
    PoolInstance() = default;
    PoolInstance(Game::Mechanics::Guid::GuidAssetRef guid, Engine::Ref<Game::Mechanics::Pools::Pool> kindPool)
        : guidAsset(std::move(guid)), pool(std::move(kindPool)) {}

    // Authored.
    Game::Mechanics::Guid::GuidAssetRef guidAsset;
    Engine::Ref<Game::Mechanics::Pools::Pool> pool;

    const Game::Mechanics::Guid::GuidAssetRef& Guid() const { return guidAsset; }
    Game::Mechanics::Pools::Pool* Pool() const { return pool.Get(); }
};

} // namespace Game::Mechanics::Pools
