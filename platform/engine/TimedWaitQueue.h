#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The routines waiting for a clock reading, soonest first: a binary heap
/// of routine slots keyed by the reading at which each wait ends, which
/// also knows where every slot sits, so that a stopped routine leaves it
/// at once. A slot is in the queue at most once.
class TimedWaitQueue {
public:
    void Push(std::uint32_t slot, double until);
    /// Does nothing when the slot is not queued.
    void Remove(std::uint32_t slot);
    /// Takes out every slot whose wait ends at or before `now`, appending it
    /// to `due` (soonest first).
    void PopDue(double now, std::vector<std::uint32_t>& due);

    bool Empty() const { return heap_.empty(); }
    /// The reading at which the soonest wait ends; not Empty.
    double SoonestEnd() const { return heap_.front().until; }

private:
    static constexpr std::uint32_t kNotQueued = UINT32_MAX;

    struct Entry {
        double until;
        std::uint32_t slot;
    };

    void Place(std::size_t at, Entry entry);
    void SiftUp(std::size_t at);
    void SiftDown(std::size_t at);
    void RemoveAt(std::size_t at);

    std::vector<Entry> heap_;
    std::vector<std::uint32_t> positions_; // by slot
};

} // namespace Engine
