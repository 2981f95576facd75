#include "app/Desktop/LogFile.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Game {
namespace {

// The signals of a crash: what waits is written before the process dies.
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};

// A signal handler reaches its file only through a global: the one log
// file of the process whose lines a crash must not lose.
std::atomic<LogFile*> crashWriter{nullptr};
std::array<struct sigaction, kCrashSignals.size()> previousActions{};

std::string_view PrefixOf(Engine::LogLevel level) {
    switch (level) {
    case Engine::LogLevel::Warning:
        return "warning: ";
    case Engine::LogLevel::Error:
        return "error: ";
    case Engine::LogLevel::Info:
        break;
    }
    return {};
}

} // namespace

LogFile::LogFile(std::chrono::milliseconds flushEvery) : flushEvery_(flushEvery) {
    waiting_.reserve(kBatchBytes);
    Engine::Log::AddSink(*this);
}

LogFile::~LogFile() {
    Engine::Log::RemoveSink(*this);
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (flusher_.joinable()) {
        flusher_.join();
    }
    LogFile* self = this;
    if (crashWriter.compare_exchange_strong(self, nullptr)) {
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            sigaction(kCrashSignals[i], &previousActions[i], nullptr);
        }
    }
    const std::lock_guard lock(mutex_);
    WriteWaiting();
    if (file_ >= 0) {
        close(file_);
    }
}

bool LogFile::OpenIn(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path file = folder / kName;
    if (std::filesystem::exists(file, error)) {
        std::filesystem::rename(file, folder / kPreviousName, error);
        // An older version's log took the umask's mode.
        ::chmod((folder / kPreviousName).c_str(), 0600);
    }
    // The user's alone, whatever the umask: a log names the player's folders and what they did.
    const int opened = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int reason = errno;
    if (opened >= 0) {
        ::fchmod(opened, 0600); // one left in place by a rename that failed keeps its mode
    }
    {
        // Lines may come from other threads meanwhile.
        const std::lock_guard lock(mutex_);
        opened_ = true;
        file_ = opened;
        if (file_ >= 0) {
            WriteWaiting();
        }
        waiting_.clear();
    }
    if (opened < 0) {
        Engine::Log::Warning("The log cannot be written to " + file.string() + ": " + std::strerror(reason));
        return false;
    }
    LogFile* none = nullptr;
    if (crashWriter.compare_exchange_strong(none, this)) {
        struct sigaction action {};
        action.sa_handler = WriteOutOnCrash;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
            sigaction(kCrashSignals[i], &action, &previousActions[i]);
        }
    }
    flusher_ = std::thread([this] { FlushPeriodically(); });
    return true;
}

void LogFile::Write(Engine::LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (opened_ && file_ < 0) {
        return; // the run goes on without its file
    }
    Append(level, line);
    if (opened_ && level != Engine::LogLevel::Info) {
        WriteWaiting();
    }
}

void LogFile::Flush() {
    const std::lock_guard lock(mutex_);
    WriteWaiting();
}

void LogFile::Append(Engine::LogLevel level, std::string_view line) {
    const std::string_view prefix = PrefixOf(level);
    const std::size_t bytes = prefix.size() + line.size() + 1;
    if (opened_ && waiting_.size() + bytes > kBatchBytes) {
        WriteWaiting();
        if (bytes > kBatchBytes) {
            // Longer than the buffer: straight out, rather than grow it.
            WriteOut(prefix);
            WriteOut(line);
            WriteOut("\n");
            return;
        }
    }
    waiting_.append(prefix);
    waiting_.append(line);
    waiting_.push_back('\n');
}

void LogFile::WriteWaiting() {
    if (file_ >= 0 && !waiting_.empty()) {
        WriteOut(waiting_);
        waiting_.clear();
    }
}

void LogFile::WriteOut(std::string_view text) const {
    // A crash handler may call this: only system calls that are safe there.
    while (!text.empty()) {
        const ssize_t written = ::write(file_, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return; // a full disk: the lines are lost, the run goes on
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void LogFile::FlushPeriodically() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        wake_.wait_for(lock, flushEvery_, [this] { return stopping_; });
        WriteWaiting();
    }
}

void LogFile::WriteOutFromASignal() {
    // The lock may be held by the thread the signal stopped: the lines are
    // read without it, a last one perhaps half written.
    if (const LogFile* file = crashWriter.load()) {
        file->WriteOut(file->waiting_);
    }
}

void LogFile::WriteOutOnCrash(int signal) {
    WriteOutFromASignal();
    for (std::size_t i = 0; i < kCrashSignals.size(); ++i) {
        if (kCrashSignals[i] == signal) {
            sigaction(signal, &previousActions[i], nullptr);
        }
    }
    // Delivered once this handler returns, to whatever handled it before
    // (the default: the process ends, with a core if it keeps one).
    raise(signal);
}

} // namespace Game
