#pragma once

#include "gameplay/Pools/PoolObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"

#include <deque>
#include <vector>

namespace Engine {
class Container;
class GameObject;
} // namespace Engine

namespace Game::Mechanics::Pools {

/// Ready-made objects of one kind, so that none is made or destroyed while
/// a play runs: `capacity` clones are made when the pool is created, pulled
/// out in the order they came back (first in, first out) and pushed back
/// after use. A pull on an empty queue makes one more object; the pool only
/// grows.
///
/// Clones are made through the scene's container, so their injected
/// references (the movement's play field) are filled before they are used.
class Pool final : public Engine::Component {
public:
    using Queue = std::deque<Engine::Ref<PoolObject>>;
    /// More than any play puts on the field; a capacity outside 0 to this is
    /// an authoring mistake, said on the log and kept within it.
    static constexpr int kLargestCapacity = 1000;

    // Authored: the templates (variants of one kind; one is picked at random
    // for each new object), how many to make at creation, and the parent of
    // every object of the pool (the pool's own object when not set).
    std::vector<Engine::Template<PoolObject>> originalObjects;
    int capacity = 0;
    Engine::Ref<Engine::GameObject> container;

    int Capacity() const { return capacity; }
    /// The objects in the pool, front first.
    const Queue& ObjectQueue() const { return objectQueue; }
    void SetObjectQueue(Queue queue);

    /// The object at the front of the queue, activated (the pool grows by
    /// one when the queue is empty); nullptr only when the pool has no
    /// template to make one from.
    PoolObject* Pull();
    /// Puts `poolObject` at the back of the queue as a child of the
    /// container, where it stays in the world; does not switch it off
    /// (PoolObject::Push does both). An object already queued stays where
    /// it is, so that it can never be handed out twice. Constant time.
    void Push(PoolObject& poolObject);

    void Construct(const Engine::Container& diContainer);

protected:
    void Inject(const Engine::Container& injector) override;
    void OnCreated() override;
    /// Makes `capacity` objects (the creation step).
    void Initialize();

private:
    PoolObject* CreatePoolObject();
    Engine::GameObject& ContainerObject() const;

    Queue objectQueue;
    Engine::Ref<const Engine::Container> diContainer;
};

} // namespace Game::Mechanics::Pools
