#include "app/Desktop/LogFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace Game {

LogFile::LogFile() {
    Engine::Log::AddSink(*this);
}

LogFile::~LogFile() {
    Engine::Log::RemoveSink(*this);
    if (file_) {
        std::fclose(file_);
    }
}

std::string LogFile::Entry(Engine::LogLevel level, std::string_view line) {
    switch (level) {
    case Engine::LogLevel::Warning:
        return "warning: " + std::string(line);
    case Engine::LogLevel::Error:
        return "error: " + std::string(line);
    case Engine::LogLevel::Info:
        break;
    }
    return std::string(line);
}

void LogFile::Put(const std::string& entry) {
    std::fputs(entry.c_str(), file_);
    std::fputc('\n', file_);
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
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::fchmod(descriptor, 0600); // one left in place by a rename that failed keeps its mode
    }
    std::FILE* opened = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    const int reason = errno;
    if (descriptor >= 0 && !opened) {
        ::close(descriptor);
    }
    {
        // Lines may come from other threads meanwhile.
        const std::lock_guard lock(mutex_);
        buffering_ = false;
        file_ = opened;
        if (file_) {
            for (const std::string& entry : early_) {
                Put(entry);
            }
            std::fflush(file_);
        }
        early_.clear();
    }
    if (!opened) {
        Engine::Log::Warning("The log cannot be written to " + file.string() + ": " + std::strerror(reason));
        return false;
    }
    return true;
}

void LogFile::Write(Engine::LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    if (buffering_) {
        early_.push_back(Entry(level, line));
    } else if (file_) {
        Put(Entry(level, line));
        std::fflush(file_);
    }
}

} // namespace Game
