/*
 * Fills a queue with switched-off clones at creation, then hands them out from the front and takes
 * them back at the end. A new clone enters through its own Push, the same path a used object takes
 * back. The flag `queued` on each object mirrors its presence in objectQueue, so whatever changes
 * the queue must change the flag with it.
 */
#include "gameplay/Pools/Pool.h"

#include "platform/engine/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/World.h"

#include <algorithm>

namespace Game::Mechanics::Pools {

void Pool::Inject(const Engine::Container& injector) {
    Construct(injector);
}

void Pool::Construct(const Engine::Container& injected) {
    diContainer = Engine::Ref<const Engine::Container>(&injected);
}

void Pool::OnCreated() {
    Initialize();
}

void Pool::Initialize() {
    if (capacity < 0 || capacity > kLargestCapacity) {
        Engine::Log::Error("Pool '" + GetGameObject().Name() + "' has a capacity of " + std::to_string(capacity) +
                           ", outside 0 to " + std::to_string(kLargestCapacity));
        // Creation goes on with the nearest allowed number: -5 becomes 0, 1500 becomes 1000.
        capacity = std::clamp(capacity, 0, kLargestCapacity);
    }
    for (int i = 0; i < capacity; ++i) {
        CreatePoolObject();
    }
}

Engine::GameObject& Pool::ContainerObject() const {
    return container ? *container : GetGameObject();
}

PoolObject* Pool::CreatePoolObject() {
    if (originalObjects.empty()) {
        Engine::Log::Error("Pool '" + GetGameObject().Name() + "' has no template to make objects from");
        return nullptr;
    }
    // With a single template nothing is drawn from Random, so such a pool leaves the random
    // sequence as it was.
    const std::size_t pick =
        originalObjects.size() >= 2
            ? static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(originalObjects.size())))
            : 0;
    const Engine::Template<PoolObject>& original = originalObjects[pick];
    Engine::Transform* parent = &ContainerObject().GetTransform();
    PoolObject& clone =
        diContainer ? diContainer->Instantiate(original, parent) : GetWorld().Instantiate(original, parent);
    // Initialize must come first: Push finds this pool through the reference it sets.
    clone.Initialize(*this);
    clone.Push();
    return &clone;
}

PoolObject* Pool::Pull() {
    // Objects destroyed behind the pool's back are dropped, never handed out.
    while (!objectQueue.empty() && !objectQueue.front()) {
        objectQueue.pop_front();
    }
    // CreatePoolObject queues its clone itself, so after this check the queue has a front either
    // way.
    if (objectQueue.empty() && !CreatePoolObject()) {
        return nullptr;
    }
    PoolObject* pulled = objectQueue.front().Get();
    objectQueue.pop_front();
    pulled->queued = false;
    pulled->Activate();
    return pulled;
}

void Pool::SetObjectQueue(Queue queue) {
    // Old flags are cleared before new ones are set, so an object in both queues ends up marked as
    // queued.
    for (const Engine::Ref<PoolObject>& listed : objectQueue) {
        if (listed) {
            listed->queued = false;
        }
    }
    objectQueue = std::move(queue);
    for (const Engine::Ref<PoolObject>& listed : objectQueue) {
        if (listed) {
            listed->queued = true;
        }
    }
}

void Pool::Push(PoolObject& poolObject) {
    if (!poolObject.queued) {
        objectQueue.emplace_back(&poolObject);
        poolObject.queued = true;
    }
    poolObject.GetTransform().SetParent(&ContainerObject().GetTransform(), true);
}

} // namespace Game::Mechanics::Pools
