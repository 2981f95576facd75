/*
 * Runs the timed wait queue side by side with a plain map from slot to end reading, then tries
 * ends that finite readings hardly reach. Each round of the random test pushes, removes and pops
 * on both sides in the same order, then compares the slots that came due, whether anything is left
 * and the soonest end still waiting.
 */
#include "platform/engine/TimedWaitQueue.h"

#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <vector>

namespace {

using Engine::Random;
using Engine::TimedWaitQueue;

std::vector<std::uint32_t> Sorted(std::vector<std::uint32_t> slots) {
    std::sort(slots.begin(), slots.end());
    return slots;
}

/// Against the plainest queue there is: every slot with the reading its wait
/// ends at. Waits from a second ago to 40 s ahead (the queue keeps 16 s of
/// them at hand and sets the rest aside), readings that stay, creep by a
/// frame or leap by up to two minutes, and stopped routines leaving at any
/// time.
TEST(TimedWaitQueueTest, CollectsExactlyTheWaitsThatEndedByEachReadingWhateverTheStepsBetween) {
    Random::Seed(31);
    TimedWaitQueue queue;
    std::map<std::uint32_t, double> waiting;
    double now = 0.0;
    for (int round = 0; round < 3000; ++round) {
        const int pushes = Random::Range(0, 6);
        for (int i = 0; i < pushes; ++i) {
            const auto slot = static_cast<std::uint32_t>(Random::Range(0, 400));
            // The map holds one end for each slot, so a slot that still waits is not pushed a
            // second time.
            if (!waiting.contains(slot)) {
                const int when = Random::Range(0, 8);
                // An end at the present reading or up to a second before it is due at the coming
                // PopDue, since the reading never goes back.
                const double until = now + (when == 0   ? 0.0
                                            : when == 1 ? -Random::Range(0.0f, 1.0f)
                                                        : Random::Range(0.0f, 40.0f));
                queue.Push(slot, until);
                waiting[slot] = until;
            }
        }
        if (Random::Range(0, 3) == 0 && !waiting.empty()) {
            auto stopped = waiting.begin();
            // The integer range leaves out its upper end, so the iterator stops on an element and
            // not at end().
            std::advance(stopped, Random::Range(0, static_cast<int>(waiting.size())));
            queue.Remove(stopped->first);
            waiting.erase(stopped);
        }
        queue.Remove(400); // never queued: nothing happens
        const int leap = Random::Range(0, 100);
        now += leap == 0 ? Random::Range(17.0f, 120.0f) : leap < 10 ? 0.0 : 1.0 / 60.0;

        std::vector<std::uint32_t> due;
        queue.PopDue(now, due);
        std::vector<std::uint32_t> expected;
        for (auto it = waiting.begin(); it != waiting.end();) {
            // An end equal to the reading counts as reached. The map is walked in slot order, so
            // the expected slots come out sorted and only the queue's own need sorting.
            if (it->second <= now) {
                expected.push_back(it->first);
                it = waiting.erase(it);
            } else {
                ++it;
            }
        }
        ASSERT_EQ(Sorted(due), expected) << "round " << round << " at " << now;
        ASSERT_EQ(queue.Empty(), waiting.empty());
        if (!waiting.empty()) {
            const auto soonest = std::min_element(waiting.begin(), waiting.end(),
                                                  [](const auto& a, const auto& b) { return a.second < b.second; });
            // Compared without a tolerance: the queue has to give back the very double that was
            // pushed.
            ASSERT_EQ(queue.SoonestEnd(), soonest->second) << "round " << round;
        }
    }
}

TEST(TimedWaitQueueTest, AWaitUntilInfinityOrNaNNeverEndsAndOneFarAheadEndsOnTime) {
    TimedWaitQueue queue;
    queue.Push(1, std::numeric_limits<double>::infinity());
    queue.Push(2, std::nan(""));
    queue.Push(3, 1e300);
    std::vector<std::uint32_t> due;
    for (double now : {1.0, 1e6, 1e14, 1e200}) {
        queue.PopDue(now, due);
    }
    EXPECT_TRUE(due.empty());
    EXPECT_EQ(queue.SoonestEnd(), 1e300);
    queue.PopDue(1e301, due);
    EXPECT_EQ(due, std::vector<std::uint32_t>{3});
    // With slot 3 gone, the infinite and the NaN wait are still queued, so the queue is not empty
    // until both are removed by hand.
    EXPECT_EQ(queue.SoonestEnd(), std::numeric_limits<double>::infinity()) << "neither ever ends";
    queue.Remove(1);
    queue.Remove(2);
    EXPECT_TRUE(queue.Empty());
}

} // namespace
