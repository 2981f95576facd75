#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"

namespace Game::Mechanics::Pools {

class Pool;

/// Base of everything that lives in a pool: it knows its pool and goes back
/// to it. In the pool an object is inactive, queued and a child of the
/// pool's container; out of it, active and its user's to give back.
class PoolObject : public Engine::Component {
public:
    /// The pool this object belongs to; empty before Initialize.
    Game::Mechanics::Pools::Pool* Pool() const { return pool.Get(); }

    /// Back to the end of the pool's queue, and switched off.
    virtual void Push();
    virtual void Activate();
    virtual void Deactivate();
    /// Tells the object its pool.
    virtual void Initialize(Game::Mechanics::Pools::Pool& owner);

private:
    friend class Game::Mechanics::Pools::Pool;

    Engine::Ref<Game::Mechanics::Pools::Pool> pool;
    /// In its pool's queue: kept by the pool, so a push needs no search.
    bool queued = false;
};

} // namespace Game::Mechanics::Pools
