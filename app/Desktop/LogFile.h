#pragma once

#include "platform/engine/Log.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace Game {

/// The whole log of a run, every line the game writes, in `pounce.log` in
/// the run's data folder; the run before's is kept beside it as
/// `pounce.log.1`, anything older goes. Warnings and errors say so at the
/// start of their line ("warning: ", "error: "); other lines are as logged.
///
/// Lines logged before the folder is known are kept and written first, so
/// the file begins with the start of the run. Both files are the user's
/// alone (0600). Afterwards lines gather in a
/// buffer made once and are written together: at a warning or an error (so
/// that what went wrong is on disk at once), when the buffer is full, every
/// `flushEvery` on a thread of the log's own, at the end of the run, and on
/// a crash (a fault, an abort) before the process dies. So a line in play
/// costs a copy into memory, neither an allocation nor a system call.
class LogFile final : public Engine::LogSink {
public:
    static constexpr const char* kName = "pounce.log";
    static constexpr const char* kPreviousName = "pounce.log.1";
    /// The most a write waits for: a few seconds of a busy play's lines.
    static constexpr std::size_t kBatchBytes = 64u << 10;
    static constexpr std::chrono::milliseconds kFlushEvery{1000};

    explicit LogFile(std::chrono::milliseconds flushEvery = kFlushEvery);
    /// Writes what waits.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Starts the file in `folder` (made if missing); false, with a warning
    /// on the console, when it cannot be written: the run goes on without.
    bool OpenIn(const std::filesystem::path& folder);

    void Write(Engine::LogLevel level, std::string_view line) override;
    /// Writes what waits now.
    void Flush() override;
    /// Writes what waits from a signal handler whose process is about to
    /// end (safe there: the lock is not taken); nothing before OpenIn.
    static void WriteOutFromASignal();

private:
    void Append(Engine::LogLevel level, std::string_view line);
    /// Writes the waiting lines out; the mutex is held.
    void WriteWaiting();
    void WriteOut(std::string_view text) const;
    void FlushPeriodically();
    static void WriteOutOnCrash(int signal);

    const std::chrono::milliseconds flushEvery_;
    std::mutex mutex_;
    int file_ = -1;
    bool opened_ = false; // OpenIn came: lines no longer wait for the folder
    std::string waiting_;
    bool stopping_ = false;
    std::condition_variable wake_;
    std::thread flusher_;
};

} // namespace Game
