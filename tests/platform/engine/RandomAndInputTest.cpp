/*
 * Checks the bounds and repeatability of the random source, and how touch events arriving between
 * frames turn into per-frame phases. The random generator is shared static state, so each test
 * seeds it before drawing.
 */
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"

#include <gtest/gtest.h>
#include <set>
#include <vector>

namespace {

using Engine::Random;

TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesIncludeBothEnds) {
    Random::Seed(1);
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) {
        seen.insert(Random::Range(0, 2));
        const float value = Random::Range(-0.5f, 0.5f);
        ASSERT_GE(value, -0.5f);
        ASSERT_LE(value, 0.5f);
    }
    // Equality with {0, 1} shows both that 2 is never drawn and that both allowed values turn up
    // in the 1000 draws.
    EXPECT_EQ(seen, (std::set<int>{0, 1}));
    EXPECT_EQ(Random::Range(3, 3), 3) << "an empty range gives its lower end";
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST(RandomTest, TheSameSeedReplaysTheSameSequence) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(Random::Range(0.0f, 100.0f));
        }
        return values;
    };
    Random::Seed(99);
    const auto first = draw();
    Random::Seed(99);
    EXPECT_EQ(draw(), first);
}

TEST(TouchTrackerTest, ReportsPhasesAndKeepsAQuickTapVisibleForAFrame) {
    using Engine::TouchPhase;
    Engine::TouchTracker tracker;
    tracker.Press(1, {10, 10});
    tracker.Release(1); // down and up between two frames
    tracker.Press(2, {50, 50});

    // Touch 1 is already up, yet it is reported as Began here. Its release is held for the next
    // frame, where it reads Ended, and in the third frame it is gone.
    auto frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Began);

    tracker.Move(2, {60, 50});
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 2u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(frame.touches[1].phase, TouchPhase::Moved);
    EXPECT_EQ(frame.touches[1].position, (Engine::Vector2{60, 50}));

    // Touch 2 has had no event since the last frame, so it is still listed, as Stationary.
    frame = tracker.TakeFrame();
    ASSERT_EQ(frame.touches.size(), 1u);
    EXPECT_EQ(frame.touches[0].phase, TouchPhase::Stationary);
}

} // namespace
