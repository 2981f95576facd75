/*
 * Stores each catchable's index in the catchable itself, so Remove reaches its entry without a
 * search; SqueezeOutHoles rewrites those indices as it closes the gaps.
 */
#include "gameplay/SpawnedCatchables.h"

#include "gameplay/CatchableObject.h"

namespace Game::Mechanics::GamePlay {

void SpawnedCatchables::Add(CatchableObject& catchable) {
    Remove(catchable); // listed already: it moves to the end
    catchable.spawnedAt_ = entries_.size();
    entries_.emplace_back(&catchable);
}

void SpawnedCatchables::Remove(CatchableObject& catchable) {
    const std::size_t at = catchable.spawnedAt_;
    // The entry must point back to this very catchable, otherwise the list stays untouched.
    if (at >= entries_.size() || entries_[at].Get() != &catchable) {
        return;
    }
    entries_[at].Reset();
    catchable.spawnedAt_ = CatchableObject::kNotSpawned;
    // With five entries, two removals only leave holes (2 and 4 are below 5); the third gives 6
    // and squeezes the list down to two.
    if (++holes_ * 2 >= entries_.size()) {
        SqueezeOutHoles();
    }
}

void SpawnedCatchables::Clear() {
    for (const Engine::Ref<CatchableObject>& entry : entries_) {
        if (CatchableObject* catchable = entry.Get()) {
            catchable->spawnedAt_ = CatchableObject::kNotSpawned;
        }
    }
    entries_.clear();
    holes_ = 0;
}

void SpawnedCatchables::SqueezeOutHoles() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (CatchableObject* catchable = entries_[i].Get()) {
            catchable->spawnedAt_ = kept;
            if (kept != i) {
                entries_[kept] = std::move(entries_[i]);
            }
            ++kept;
        }
    }
    entries_.resize(kept);
    holes_ = 0;
}

} // namespace Game::Mechanics::GamePlay
