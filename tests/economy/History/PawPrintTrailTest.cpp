/*
 * Fills a paw print trail below, at and far beyond its room and checks what it still holds. Each
 * print's time is its number, so the gap between two kept prints tells how many arrivals lie
 * between them.
 */
#include "economy/History/PawPrintTrail.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>

namespace {

using Game::Mechanics::History::PawPrint;
using Game::Mechanics::History::PawPrintTrail;

/// The `n`th print of a play: its time is its number.
PawPrint Print(std::size_t n) {
    return {0.5f, 0.5f, static_cast<float>(n)};
}

TEST(PawPrintTrailTest, KeepsEveryPrintInTheOrderTheyCameUntilItsRoomIsFull) {
    PawPrintTrail trail;
    for (std::size_t n = 0; n < PawPrintTrail::kMostPrints; ++n) {
        trail.Add(Print(n));
    }
    ASSERT_EQ(trail.Prints().size(), PawPrintTrail::kMostPrints);
    for (std::size_t n = 0; n < PawPrintTrail::kMostPrints; ++n) {
        EXPECT_EQ(trail.Prints()[n], Print(n));
    }
    trail.Clear();
    trail.Add(Print(7));
    EXPECT_EQ(trail.Prints(), std::vector<PawPrint>{Print(7)});
}

TEST(PawPrintTrailTest, ALongPlayIsKeptEvenlyFromItsStartToItsNewestPrintAndKeepingTakesNothingFromTheHeap) {
    for (const std::size_t prints :
         {PawPrintTrail::kMostPrints + 1, 3 * PawPrintTrail::kMostPrints + 17, 40 * PawPrintTrail::kMostPrints}) {
        SCOPED_TRACE(prints);
        PawPrintTrail trail;
        // Started after the trail is built, so room the trail takes at construction is not
        // counted; only Add has to do without the heap.
        const Testing::AllocationCounter allocations;
        for (std::size_t n = 0; n < prints; ++n) {
            trail.Add(Print(n));
        }
        EXPECT_EQ(allocations.Count(), 0u);
        const std::vector<PawPrint>& kept = trail.Prints();
        ASSERT_GE(kept.size(), PawPrintTrail::kMostPrints / 2);
        ASSERT_LE(kept.size(), PawPrintTrail::kMostPrints);
        const float stride = kept[1].seconds - kept[0].seconds;
        for (std::size_t i = 1; i < kept.size(); ++i) {
            ASSERT_EQ(kept[i].seconds - kept[i - 1].seconds, stride) << "evenly, at print " << i;
        }
        EXPECT_LT(kept.front().seconds, stride) << "from the start";
        // The newest print has the time prints - 1, and the last one kept must be less than a
        // stride behind it. With 10 prints and a stride of 4 the trail keeps 0, 4 and 8, and 8 is
        // above 10 - 1 - 4 = 5.
        EXPECT_GT(kept.back().seconds, static_cast<float>(prints) - 1.0f - stride) << "to the end";
    }
}

} // namespace
