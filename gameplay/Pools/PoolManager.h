#pragma once

#include "gameplay/Guid/GuidAsset.h"
#include "gameplay/Pools/PoolInstance.h"
#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/SingleInstance.h"

#include <vector>

namespace Game::Mechanics::Pools {

/// The pool registry: finds the pool of a kind by the kind's identity (the
/// asset itself, never its name). One per scene, published as Instance();
/// a second one removes itself.
class PoolManager final : public Engine::Component, public Engine::SingleInstance<PoolManager> {
public:
    // Authored: the entries; with two for one identity, the first answers.
    std::vector<PoolInstance> poolInstances;

    /// An object of that kind, active, out of its pool; nullptr when the
    /// identity has no entry or its entry no pool.
    PoolObject* GetPoolObject(const Guid::GuidAssetRef& poolGuidAsset) const;
    /// Whether an entry names the identity, whether or not its pool exists.
    bool CheckPool(const Guid::GuidAssetRef& guidAsset) const;

protected:
    void OnCreated() override;

private:
    const PoolInstance* Find(const Guid::GuidAssetRef& guidAsset) const;
};

} // namespace Game::Mechanics::Pools
