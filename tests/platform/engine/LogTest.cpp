#include "platform/engine/Log.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Engine::Log;

TEST(LogTest, ALineNobodyHearsCostsNothingAndAnyListenerHearsIt) {
    Log::SetConsoleEnabled(false);
    EXPECT_FALSE(Log::IsHeard());
    {
        const Testing::AllocationCounter counter;
        Log::Info("a line long enough not to fit in a small string");
        EXPECT_EQ(counter.Count(), 0u);
    }
    {
        const Engine::LogCapture capture;
        EXPECT_TRUE(Log::IsHeard());
        Log::Error("heard");
        EXPECT_EQ(capture.Errors(), (std::vector<std::string>{"heard"}));
    }
    EXPECT_FALSE(Log::IsHeard());
    Log::SetConsoleEnabled(true);
    EXPECT_TRUE(Log::IsHeard());
    const Engine::LogCapture muting;
    Log::SetConsoleEnabled(false);
    EXPECT_TRUE(Log::IsHeard()) << "the capture still listens";
    Log::SetConsoleEnabled(true);
}

} // namespace
