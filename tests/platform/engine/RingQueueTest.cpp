#include "platform/engine/RingQueue.h"

#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::vector<int> Listed(const Engine::RingQueue<int>& queue) {
    std::vector<int> listed;
    for (int value : queue) {
        listed.push_back(value);
    }
    return listed;
}

// Pushes and pops in uneven runs, so that the front wraps round the array
// and the array grows while it is wrapped; a std::deque says what is right.
TEST(RingQueueTest, KeepsFirstInFirstOutThroughWrapsAndGrowth) {
    Engine::RingQueue<int> queue;
    std::deque<int> expected;
    int next = 0;
    for (const auto& [pushes, pops] : {std::pair{5, 3}, {6, 7}, {20, 4}, {3, 10}, {40, 30}, {1, 21}}) {
        for (int i = 0; i < pushes; ++i, ++next) {
            queue.push_back(next);
            expected.push_back(next);
        }
        for (int i = 0; i < pops; ++i) {
            ASSERT_EQ(queue.front(), expected.front());
            queue.pop_front();
            expected.pop_front();
        }
        ASSERT_EQ(queue.size(), expected.size());
        ASSERT_EQ(Listed(queue), std::vector<int>(expected.begin(), expected.end()));
    }
    EXPECT_TRUE(queue.empty());
}

TEST(RingQueueTest, AValuePoppedIsLetGo) {
    Engine::RingQueue<std::shared_ptr<int>> queue;
    const auto held = std::make_shared<int>(7);
    queue.push_back(held);
    queue.push_back(std::make_shared<int>(8));
    queue.pop_front();
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(*queue.front(), 8);
}

} // namespace
