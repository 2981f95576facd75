/*
 * Checks when log lines move from memory to the disk, who may read the files and what survives a
 * crash. A LogFile collects what goes through the process-wide Log, even before OpenIn names its
 * folder, and writes it on a warning, an error, its timer, a flush, a crash signal or its own
 * destruction. Most tests use a timer that never fires while they run, so that just one of these
 * causes can explain what is on the disk. Opening a folder again moves the earlier run to a second
 * file.
 */
#include "app/Desktop/LogFile.h"

#include "platform/engine/Log.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/ReadText.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Engine::Log;
using Game::LogFile;
using Testing::ReadText;

// Long enough that only a warning, an error, the end or a crash writes.
constexpr std::chrono::hours kNoTimer{24};

// If stat fails, the zeroed structure gives 0, which cannot be mistaken for the 0600 the tests
// expect.
unsigned ModeOf(const std::filesystem::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0) << file;
    return status.st_mode & 0777;
}

// Silences the console during each test and turns it on again afterwards, because that switch is
// shared by the whole process.
class LogFileTest : public testing::Test {
protected:
    LogFileTest() { Log::SetConsoleEnabled(false); }
    ~LogFileTest() override { Log::SetConsoleEnabled(true); }

    // Reads the file itself, so lines still waiting in memory do not appear.
    std::string Written() const { return ReadText(folder_ / LogFile::kName); }

    Testing::TempFolder folder_;
};

TEST_F(LogFileTest, ALineWaitsInMemoryUntilAWarningOrAnErrorWritesItWithEverythingBefore) {
    LogFile file(kNoTimer);
    ASSERT_TRUE(file.OpenIn(folder_.Path()));
    Log::Info("Clicked on catchable !!");
    EXPECT_EQ(Written(), "");
    Log::Warning("a warning");
    EXPECT_EQ(Written(), "Clicked on catchable !!\nwarning: a warning\n");
    Log::Info("CATCHABLE CAUGHT !!!!");
    Log::Error("an error");
    EXPECT_EQ(Written(), "Clicked on catchable !!\nwarning: a warning\nCATCHABLE CAUGHT !!!!\nerror: an error\n");
}

TEST_F(LogFileTest, TheFileHoldsTheWholeRunInOrderForItsOwnerOnlyAndTheRunBeforeIsKept) {
    {
        // The braces end the first run: with no timer, it is the destructor that writes the two
        // lines.
        LogFile file(kNoTimer);
        Log::Info("before the folder is known");
        ASSERT_TRUE(file.OpenIn(folder_.Path()));
        Log::Info("the first run");
    }
    EXPECT_EQ(Written(), "before the folder is known\nthe first run\n") << "written at the end";
    struct stat status {};
    ASSERT_EQ(stat((folder_ / LogFile::kName).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    {
        LogFile file(kNoTimer);
        ASSERT_TRUE(file.OpenIn(folder_.Path()));
        Log::Info("the second run");
    }
    EXPECT_EQ(Written(), "the second run\n");
    EXPECT_EQ(ReadText(folder_ / LogFile::kPreviousName), "before the folder is known\nthe first run\n");
}

TEST_F(LogFileTest, BothLogsAreTheUsersAloneWhateverTheUmaskAndAnOlderVersionLeftThem) {
    std::ofstream(folder_ / LogFile::kName) << "an older version's run\n";
    ASSERT_EQ(::chmod((folder_ / LogFile::kName).c_str(), 0644), 0);
    // With this umask a file created in the ordinary way would be 0666 without 022, so 0644. A
    // result of 0600 therefore has to be set on purpose.
    const mode_t umask = ::umask(022);
    {
        LogFile log;
        Engine::Log::Info("a line of this run");
        EXPECT_TRUE(log.OpenIn(folder_.Path()));
    }
    ::umask(umask);
    EXPECT_EQ(ModeOf(folder_ / LogFile::kName), 0600u);
    EXPECT_EQ(ModeOf(folder_ / LogFile::kPreviousName), 0600u);
    EXPECT_EQ(Testing::ReadText(folder_ / LogFile::kName), "a line of this run\n");
    EXPECT_EQ(Testing::ReadText(folder_ / LogFile::kPreviousName), "an older version's run\n");
}

TEST_F(LogFileTest, LinesInPlayAllocateNothingHoweverManyFillTheBufferAndALongerLineIsWrittenWhole) {
    LogFile file(kNoTimer);
    ASSERT_TRUE(file.OpenIn(folder_.Path()));
    // With its line break this takes 49 bytes. Both strings are built before the counter starts,
    // so their own memory is not counted.
    const std::string line = "spawned.transform.position = (-1.25, 3.50, 0.00)";
    // Ten bytes more than a batch holds, so it cannot fit the buffer even when that is empty.
    const std::string longer(LogFile::kBatchBytes + 10, 'x');
    std::string expected;
    std::size_t allocations = 0;
    {
        const Testing::AllocationCounter counter;
        for (std::size_t bytes = 0; bytes < 3 * LogFile::kBatchBytes; bytes += line.size() + 1) {
            Log::Info(line);
        }
        Log::Info(longer);
        allocations = counter.Count();
    }
    // Repeats the loop above with the same limits, but outside the counted block, because building
    // this text does allocate.
    for (std::size_t bytes = 0; bytes < 3 * LogFile::kBatchBytes; bytes += line.size() + 1) {
        expected += line + "\n";
    }
    expected += longer + "\n";
    EXPECT_EQ(allocations, 0u);
    // The last lines may fill less than a batch, and no timer will write them during the test.
    file.Flush();
    EXPECT_EQ(Written(), expected);
}

TEST_F(LogFileTest, ItsTimerWritesTheLinesThatWaitWithoutAnotherLine) {
    LogFile file(std::chrono::milliseconds(1));
    ASSERT_TRUE(file.OpenIn(folder_.Path()));
    Log::Info("EndLEvel");
    // The timer's own thread writes it; nothing else will.
    while (Written().empty()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(Written(), "EndLEvel\n");
}

TEST_F(LogFileTest, ACrashWritesTheLinesThatWaitBeforeTheProcessDies) {
    // Each signal gets a child of its own, since the process does not survive it. Opening the log
    // again in the next child starts a new file, so the expected text stays a single line.
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS}) {
        SCOPED_TRACE(strsignal(signal));
        const pid_t child = fork();
        if (child == 0) {
            LogFile file(kNoTimer);
            file.OpenIn(folder_.Path());
            Log::Info("the last line before the crash");
            raise(signal);
            _exit(0); // not reached: the crash ends the process
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Only a normal exit with code 0 is refused, which is what a child that survived the
        // signal would give. Death by the signal and an exit with another code both pass.
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the process still crashed";
        EXPECT_EQ(Written(), "the last line before the crash\n");
    }
}

TEST_F(LogFileTest, AFolderThatCannotHoldTheFileLeavesTheRunToGoOnWithoutIt) {
    // A path below an ordinary file cannot be created, whatever rights the user has, so this fails
    // for root as well.
    const std::filesystem::path notAFolder = folder_ / "file";
    std::ofstream(notAFolder) << "in the way";
    LogFile file(kNoTimer);
    Engine::LogCapture log;
    EXPECT_FALSE(file.OpenIn(notAFolder));
    Log::Info("goes nowhere");
    // Two lines: the report that the log cannot be written, then the ordinary one, which shows
    // that logging goes on without the file.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_NE(log.Lines()[0].text.find("The log cannot be written to"), std::string::npos);
}

} // namespace
