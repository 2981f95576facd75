/*
 * Keeps one step's components sorted by creation sequence: joiners gather apart, in a heap while a
 * walk runs, and are merged in as the next walk begins.
 */
#include "platform/engine/StepList.h"

#include <cassert>
#include <iterator>

namespace Engine {

void StepList::Join(Component& component) {
    if (ListedIn(component) & bit_) {
        return; // still listed: a walk checks it when its turn comes
    }
    ListedIn(component) |= bit_;
    if (walking_) {
        joinedDuringWalk_.push_back(&component);
        std::push_heap(joinedDuringWalk_.begin(), joinedDuringWalk_.end(), Later);
    } else {
        joiners_.push_back(&component);
    }
}

void StepList::ForgetDead() {
    // joinedDuringWalk_ needs no pass here, since a walk empties it before ending.
    assert(!walking_ && "nothing is destroyed during a step");
    auto dead = [](const Component* component) { return !component->IsAlive(); };
    std::erase_if(listed_, dead);
    std::erase_if(joiners_, dead);
}

void StepList::MergeJoiners() {
    if (joiners_.empty()) {
        return;
    }
    std::sort(joiners_.begin(), joiners_.end(), Earlier);
    merged_.clear();
    std::merge(listed_.begin(), listed_.end(), joiners_.begin(), joiners_.end(), std::back_inserter(merged_), Earlier);
    // The old list stays in merged_, perhaps with pointers since gone stale, but the next merge
    // clears it unread.
    listed_.swap(merged_);
    joiners_.clear();
}

} // namespace Engine
