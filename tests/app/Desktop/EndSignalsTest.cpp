#include "app/Desktop/EndSignals.h"

#include "app/Desktop/LogFile.h"
#include "platform/engine/Log.h"
#include "tests/support/ReadText.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

using Game::EndSignals;
using Game::LogFile;

// Long enough that only a signal or the end writes the log.
constexpr std::chrono::hours kNoTimer{24};

/// What became of a child process that ran `child` (a signal is the
/// process's own: each case gets one of its own): the signal that ended
/// it, or 0 when it exited (its code in `exitCode`).
int EndOf(const std::function<int()>& child, int& exitCode) {
    const pid_t pid = fork();
    if (pid == 0) {
        _exit(child());
    }
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

// Written by the last words, which may do only what a signal handler may.
int lastWordsPipe = -1;
void SayLastWords() {
    ::write(lastWordsPipe, "last words", 10);
}

TEST(EndSignalsTest, ASignalIsNotedAndAnsweredAtOnceAndASecondOfItsKindEndsTheProcessAfterTheLastWords) {
    for (const auto& [first, other] : {std::pair{SIGTERM, SIGINT}, {SIGINT, SIGHUP}, {SIGHUP, SIGTERM}}) {
        SCOPED_TRACE(strsignal(first));
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        lastWordsPipe = pipeEnds[1];
        int exitCode = 0;
        const int endedBy = EndOf(
            [first = first, other = other] {
                Engine::Log::SetConsoleEnabled(false);
                EndSignals::Catch(SayLastWords);
                std::promise<void> answered;
                std::atomic<bool> once{false};
                const EndSignals::Watch watch([&] {
                    if (!once.exchange(true)) {
                        answered.set_value();
                    }
                });
                if (EndSignals::EndAsked()) {
                    return 2; // nothing asked yet
                }
                raise(first);
                answered.get_future().wait();
                if (!EndSignals::EndAsked()) {
                    return 3;
                }
                raise(other); // noted too: one of another kind is no second
                raise(first);
                return 0; // not reached: the second ends the process
            },
            exitCode);
        ::close(pipeEnds[1]);
        char said[32] = {};
        const ssize_t length = ::read(pipeEnds[0], said, sizeof said);
        ::close(pipeEnds[0]);
        EXPECT_EQ(endedBy, first) << "exit code " << exitCode;
        EXPECT_EQ(std::string(said, static_cast<std::size_t>(std::max<ssize_t>(length, 0))), "last words");
    }
}

// The log writes its lines in batches: a signal must not leave them in
// memory, neither the first (the game may be killed before it has ended)
// nor a second that ends the process at once.
TEST(EndSignalsTest, TheLogIsOnTheDiskAtTheFirstSignalAndWhatCameAfterAtTheSecond) {
    const Testing::TempFolder folder;
    const std::filesystem::path written = folder / LogFile::kName;
    int exitCode = 0;
    const int endedBy = EndOf(
        [&] {
            Engine::Log::SetConsoleEnabled(false);
            LogFile file(kNoTimer);
            file.OpenIn(folder.Path());
            EndSignals::Catch(&LogFile::WriteOutFromASignal);
            std::promise<void> answered;
            const EndSignals::Watch watch([&answered] {
                Engine::Log::Flush();
                answered.set_value();
            });
            Engine::Log::Info("Clicked on catchable !!");
            raise(SIGTERM);
            answered.get_future().wait();
            if (Testing::ReadText(written) !=
                "Clicked on catchable !!\nSIGTERM asks the game to end: the play's points are credited\n") {
                return 3;
            }
            Engine::Log::Info("Coins earned: 4");
            raise(SIGTERM);
            return 0;
        },
        exitCode);
    EXPECT_EQ(endedBy, SIGTERM) << "exit code " << exitCode << " (3: not written at the first)";
    EXPECT_EQ(Testing::ReadText(written), "Clicked on catchable !!\n"
                                          "SIGTERM asks the game to end: the play's points are credited\n"
                                          "Coins earned: 4\n");
}

} // namespace
