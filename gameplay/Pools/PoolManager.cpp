/*
 * Looks up pools by a linear search over the authored entries; both public queries go through
 * Find.
 */
#include "gameplay/Pools/PoolManager.h"

namespace Game::Mechanics::Pools {

void PoolManager::OnCreated() {
    PublishInstance(*this, Lifetime::Scene);
}

const PoolInstance* PoolManager::Find(const Guid::GuidAssetRef& guidAsset) const {
    if (!guidAsset) {
        return nullptr; // no identity is not an identity
    }
    for (const PoolInstance& entry : poolInstances) {
        if (entry.Guid() == guidAsset) {
            return &entry;
        }
    }
    return nullptr;
}

PoolObject* PoolManager::GetPoolObject(const Guid::GuidAssetRef& poolGuidAsset) const {
    const PoolInstance* entry = Find(poolGuidAsset);
    // An entry may exist without a pool, so CheckPool can say true where this returns nullptr.
    // Pull can also return nullptr, for a pool without templates.
    if (!entry || !entry->Pool()) {
        return nullptr;
    }
    return entry->Pool()->Pull();
}

bool PoolManager::CheckPool(const Guid::GuidAssetRef& guidAsset) const {
    return Find(guidAsset) != nullptr;
}

} // namespace Game::Mechanics::Pools
