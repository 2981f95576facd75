#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// The routines waiting for a clock reading. The waits sit in a ring of
/// buckets, one for each 1/64 s in which a wait may end over the next 16 s
/// (later ones wait aside until the ring comes near them), each a list
/// threaded through the slots, so that queueing, leaving and collecting the
/// due each take constant time, however many routines wait, and steady play
/// allocates nothing. A slot is in the queue at most once.
class TimedWaitQueue {
public:
    TimedWaitQueue();

    void Push(std::uint32_t slot, double until);
    /// Does nothing when the slot is not queued.
    void Remove(std::uint32_t slot);
    /// Takes out every slot whose wait ends at or before `now`, appending it
    /// to `due`, in no particular order. `now` never goes back.
    void PopDue(double now, std::vector<std::uint32_t>& due);

    bool Empty() const { return count_ == 0; }
    /// The reading at which the soonest wait ends (infinity for one that
    /// never does); not Empty. Walks the ring from the current tick: for a
    /// still screen, not for every frame.
    double SoonestEnd() const;

private:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    /// A slot's place in the lists.
    struct Link {
        double until = 0.0;
        std::uint32_t bucket = kNone; // kNone: not queued
        std::uint32_t previous = kNone;
        std::uint32_t next = kNone;
    };

    static std::int64_t TickOf(double until);
    std::uint32_t BucketFor(std::int64_t tick) const;
    void Link(std::uint32_t slot, std::uint32_t bucket);
    void Unlink(std::uint32_t slot);
    /// Takes the due out of a bucket; the others stay.
    void CollectFrom(std::uint32_t bucket, double now, std::vector<std::uint32_t>& due);
    /// Brings the waits set aside that now fall within the ring into it.
    void BringInFromAside(double now, std::vector<std::uint32_t>& due);
    double SoonestIn(std::uint32_t bucket) const;

    std::vector<std::uint32_t> heads_; // the ring's buckets, then the one aside
    std::int64_t soonestAside_;        // the tick of the soonest wait set aside
    std::int64_t cursor_ = 0;          // ticks before this one are collected
    std::vector<struct Link> links_;   // by slot
    std::size_t count_ = 0;
};

} // namespace Engine
