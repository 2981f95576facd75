/*
 * Moves an object between use and its pool: the pool does the queueing, the object switches itself
 * on and off.
 */
#include "gameplay/Pools/PoolObject.h"

#include "gameplay/Pools/Pool.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

namespace Game::Mechanics::Pools {

void PoolObject::Push() {
    if (Game::Mechanics::Pools::Pool* owner = pool.Get()) {
        owner->Push(*this);
    } else {
        Engine::Log::Error("PoolObject '" + GetGameObject().Name() + "' has no pool to go back to");
    }
    // Runs without a pool too, so a stray object still disappears from play.
    Deactivate();
}

void PoolObject::Activate() {
    GetGameObject().SetActive(true);
}

void PoolObject::Deactivate() {
    GetGameObject().SetActive(false);
}

void PoolObject::Initialize(Game::Mechanics::Pools::Pool& owner) {
    pool = owner;
}

} // namespace Game::Mechanics::Pools
