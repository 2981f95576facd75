/*
 * Keeps a binary min-heap of wait ends beside an index from slot to heap place. Push and RemoveAt
 * restore the order by sifting, which moves entries through Place so that the index follows.
 * Remove reaches its entry by that index without a search, while PopDue takes from the front.
 */
#include "platform/engine/TimedWaitQueue.h"

#include <cassert>
#include <limits>

namespace Engine {

void TimedWaitQueue::Push(std::uint32_t slot, double until) {
    if (slot >= positions_.size()) {
        positions_.resize(slot + 1, kNotQueued);
    }
    assert(positions_[slot] == kNotQueued && "a routine waits for one thing at a time");
    // A wait until NaN never ends, as one until infinity.
    const double key = until == until ? until : std::numeric_limits<double>::infinity();
    heap_.push_back({key, slot});
    positions_[slot] = static_cast<std::uint32_t>(heap_.size() - 1);
    SiftUp(heap_.size() - 1);
}

void TimedWaitQueue::Remove(std::uint32_t slot) {
    if (slot < positions_.size() && positions_[slot] != kNotQueued) {
        RemoveAt(positions_[slot]);
    }
}

void TimedWaitQueue::PopDue(double now, std::vector<std::uint32_t>& due) {
    while (!heap_.empty() && heap_.front().until <= now) {
        due.push_back(heap_.front().slot);
        RemoveAt(0);
    }
}

void TimedWaitQueue::Place(std::size_t at, Entry entry) {
    heap_[at] = entry;
    positions_[entry.slot] = static_cast<std::uint32_t>(at);
}

void TimedWaitQueue::SiftUp(std::size_t at) {
    const Entry entry = heap_[at];
    while (at > 0) {
        // The children of place 1 sit at 3 and 4: both (3 - 1) / 2 and (4 - 1) / 2 give 1.
        const std::size_t parent = (at - 1) / 2;
        if (!(entry.until < heap_[parent].until)) {
            break;
        }
        Place(at, heap_[parent]);
        at = parent;
    }
    Place(at, entry);
}

void TimedWaitQueue::SiftDown(std::size_t at) {
    const Entry entry = heap_[at];
    const std::size_t size = heap_.size();
    for (;;) {
        std::size_t child = 2 * at + 1;
        if (child >= size) {
            break;
        }
        if (child + 1 < size && heap_[child + 1].until < heap_[child].until) {
            ++child;
        }
        if (!(heap_[child].until < entry.until)) {
            break;
        }
        Place(at, heap_[child]);
        at = child;
    }
    Place(at, entry);
}

void TimedWaitQueue::RemoveAt(std::size_t at) {
    positions_[heap_[at].slot] = kNotQueued;
    const Entry last = heap_.back();
    heap_.pop_back();
    // The removed entry was itself the last, so no gap is left to fill.
    if (at == heap_.size()) {
        return;
    }
    Place(at, last);
    SiftUp(at);
    // The last entry may come from another branch and end sooner than its new parent, or later
    // than its new children. SiftUp may have moved it, so its place is looked up again.
    SiftDown(positions_[last.slot]);
}

} // namespace Engine
