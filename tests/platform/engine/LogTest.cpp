/*
 * Checks who hears a log line and what the line costs. A line is heard when the console is on or a
 * capture or sink listens, and the tests count allocations to show that an unheard line is dropped
 * before it takes memory. Log's settings are shared by the whole program, so each test undoes its
 * changes before it ends, or later tests would run with them.
 */
#include "platform/engine/Log.h"

#include "tests/support/AllocationCounter.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Log;

TEST(LogTest, ALineNobodyHearsCostsNothingAndAnyListenerHearsIt) {
    Log::SetConsoleEnabled(false);
    // Holds only while no sink or capture from elsewhere is attached.
    EXPECT_FALSE(Log::IsHeard());
    {
        const Testing::AllocationCounter counter;
        // Long enough that copying it into a std::string would allocate and show in the count.
        Log::Info("a line long enough not to fit in a small string");
        EXPECT_EQ(counter.Count(), 0u);
    }
    {
        // Scoped, because the capture stops listening when it is destroyed, as the check after the
        // block shows.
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

using Engine::LogLevel;

class Collecting final : public Engine::LogSink {
public:
    // Copies the text, since a string_view does not own the characters it shows.
    void Write(LogLevel level, std::string_view line) override { lines.emplace_back(level, line); }
    std::vector<std::pair<LogLevel, std::string>> lines;
};

TEST(LogTest, TheConsoleShowsLinesFromItsLevelUpWhileEverySinkGetsEveryLine) {
    Collecting sink;
    Log::AddSink(sink);
    Log::SetConsoleLevel(LogLevel::Warning);
    // Both streams are read back before the first check, so that a failed check's message is not
    // swallowed by the capture.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Log::Info("an ordinary line");
    Log::Warning("a warning");
    Log::Error("an error");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The level and the sink are put back before the checks. The level holds back lines from the
    // console alone, so the sink still has the Info line.
    Log::SetConsoleLevel(LogLevel::Info);
    Log::RemoveSink(sink);

    EXPECT_EQ(out, "");
    EXPECT_EQ(err, "a warning\nan error\n");
    EXPECT_EQ(sink.lines, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "an ordinary line"},
                                                                         {LogLevel::Warning, "a warning"},
                                                                         {LogLevel::Error, "an error"}}));
}

/// Keeps the last line in memory it has already: it allocates nothing itself.
class LastLine final : public Engine::LogSink {
public:
    // Room for the longest line here, 303 characters, so that growth of this string is never
    // counted as the log's.
    LastLine() { text.reserve(512); }
    void Write(LogLevel lineLevel, std::string_view line) override {
        level = lineLevel;
        text.assign(line);
    }
    LogLevel level = LogLevel::Info;
    std::string text;
};

TEST(LogTest, AFormattedLineIsComposedOnlyWhenHeardAndThenInABufferItKeeps) {
    Log::SetConsoleEnabled(false);
    {
        const Testing::AllocationCounter counter;
        Log::Write(LogLevel::Info, "%s", "nobody hears a line long enough not to fit in a small string");
        EXPECT_EQ(counter.Count(), 0u);
    }
    LastLine sink;
    Log::AddSink(sink);
    // Not counted: this line may grow the log's buffer, which the next one then uses again.
    Log::Write(LogLevel::Warning, "spawned.transform.position = (%.2f, %.2f, %.2f)", -1.25, 3.5, 0.0);
    EXPECT_EQ(sink.level, LogLevel::Warning);
    EXPECT_EQ(sink.text, "spawned.transform.position = (-1.25, 3.50, 0.00)");
    {
        const Testing::AllocationCounter counter;
        // As long as the line before, since -4.00 takes five characters like -1.25 and the other
        // numbers four each, so the buffer need not grow.
        Log::Write(LogLevel::Info, "spawned.transform.position = (%.2f, %.2f, %.2f)", -4.0, 2.25, 0.0);
        EXPECT_EQ(counter.Count(), 0u) << "the line before was as long";
    }
    EXPECT_EQ(sink.text, "spawned.transform.position = (-4.00, 2.25, 0.00)");
    // 300 letters and ": 7" must arrive whole, not cut to the size the buffer had.
    Log::Write(LogLevel::Error, "%s: %d", std::string(300, 'a').c_str(), 7);
    EXPECT_EQ(sink.text, std::string(300, 'a') + ": 7") << "a longer line grows the buffer";
    Log::RemoveSink(sink);
    Log::SetConsoleEnabled(true);
}

} // namespace
