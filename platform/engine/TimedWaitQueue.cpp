#include "platform/engine/TimedWaitQueue.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

namespace Engine {
namespace {
constexpr double kTicksPerSecond = 64.0;
constexpr std::int64_t kRingTicks = 1024;
constexpr std::uint32_t kAside = static_cast<std::uint32_t>(kRingTicks);
// Readings beyond this tick (infinity, NaN, or past any play) are all one:
// kNever, which the ring never reaches.
constexpr double kLastTick = 1e15;
constexpr std::int64_t kLastCursor = static_cast<std::int64_t>(kLastTick);
constexpr std::int64_t kNever = std::numeric_limits<std::int64_t>::max();
} // namespace

TimedWaitQueue::TimedWaitQueue() : heads_(kRingTicks + 1, kNone), soonestAside_(kNever) {}

std::int64_t TimedWaitQueue::TickOf(double until) {
    const double tick = std::floor(until * kTicksPerSecond);
    // NaN fails the test too: a wait until NaN never ends, as one until infinity.
    return tick < kLastTick ? static_cast<std::int64_t>(tick) : kNever;
}

std::uint32_t TimedWaitQueue::BucketFor(std::int64_t tick) const {
    if (tick >= cursor_ + kRingTicks) {
        return kAside;
    }
    // Already past: collected with the current tick.
    return static_cast<std::uint32_t>(std::max(tick, cursor_) % kRingTicks);
}

void TimedWaitQueue::Link(std::uint32_t slot, std::uint32_t bucket) {
    struct Link& link = links_[slot];
    link.bucket = bucket;
    link.previous = kNone;
    link.next = heads_[bucket];
    if (link.next != kNone) {
        links_[link.next].previous = slot;
    }
    heads_[bucket] = slot;
}

void TimedWaitQueue::Unlink(std::uint32_t slot) {
    struct Link& link = links_[slot];
    (link.previous == kNone ? heads_[link.bucket] : links_[link.previous].next) = link.next;
    if (link.next != kNone) {
        links_[link.next].previous = link.previous;
    }
    link.bucket = kNone;
}

void TimedWaitQueue::Push(std::uint32_t slot, double until) {
    if (slot >= links_.size()) {
        links_.resize(slot + 1);
    }
    assert(links_[slot].bucket == kNone && "a routine waits for one thing at a time");
    const std::int64_t tick = TickOf(until);
    const std::uint32_t bucket = BucketFor(tick);
    if (bucket == kAside) {
        soonestAside_ = std::min(soonestAside_, tick);
    }
    links_[slot].until = until;
    Link(slot, bucket);
    ++count_;
}

void TimedWaitQueue::Remove(std::uint32_t slot) {
    if (slot < links_.size() && links_[slot].bucket != kNone) {
        Unlink(slot);
        --count_;
    }
}

void TimedWaitQueue::CollectFrom(std::uint32_t bucket, double now, std::vector<std::uint32_t>& due) {
    for (std::uint32_t slot = heads_[bucket]; slot != kNone;) {
        const std::uint32_t next = links_[slot].next;
        if (links_[slot].until <= now) {
            Unlink(slot);
            --count_;
            due.push_back(slot);
        }
        slot = next;
    }
}

void TimedWaitQueue::BringInFromAside(double now, std::vector<std::uint32_t>& due) {
    soonestAside_ = kNever;
    for (std::uint32_t slot = heads_[kAside]; slot != kNone;) {
        const std::uint32_t next = links_[slot].next;
        const std::int64_t tick = TickOf(links_[slot].until);
        if (links_[slot].until <= now) {
            Unlink(slot);
            --count_;
            due.push_back(slot);
        } else if (const std::uint32_t bucket = BucketFor(tick); bucket != kAside) {
            Unlink(slot);
            Link(slot, bucket);
        } else {
            soonestAside_ = std::min(soonestAside_, tick);
        }
        slot = next;
    }
}

void TimedWaitQueue::PopDue(double now, std::vector<std::uint32_t>& due) {
    if (count_ == 0) {
        return;
    }
    const std::int64_t nowTick = TickOf(now);
    // After a leap longer than the ring, every bucket once.
    const std::int64_t last = std::min(nowTick, cursor_ + kRingTicks - 1);
    for (std::int64_t tick = cursor_; tick <= last; ++tick) {
        CollectFrom(static_cast<std::uint32_t>(tick % kRingTicks), now, due);
    }
    // The current tick's bucket may hold waits that end later in it.
    cursor_ = std::max(cursor_, std::min(nowTick, kLastCursor));
    if (soonestAside_ < cursor_ + kRingTicks || nowTick == kNever) {
        BringInFromAside(now, due);
    }
}

double TimedWaitQueue::SoonestIn(std::uint32_t bucket) const {
    double soonest = std::numeric_limits<double>::infinity();
    for (std::uint32_t slot = heads_[bucket]; slot != kNone; slot = links_[slot].next) {
        soonest = std::min(soonest, links_[slot].until); // NaN, which never ends, stays out
    }
    return soonest;
}

double TimedWaitQueue::SoonestEnd() const {
    assert(count_ > 0);
    // The ring's buckets hold one tick each, in order from the cursor's on,
    // and all of them come before the waits set aside.
    for (std::int64_t tick = cursor_; tick < cursor_ + kRingTicks; ++tick) {
        const auto bucket = static_cast<std::uint32_t>(tick % kRingTicks);
        if (heads_[bucket] != kNone) {
            return SoonestIn(bucket);
        }
    }
    return SoonestIn(kAside);
}

} // namespace Engine
