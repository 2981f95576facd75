#pragma once

#include "platform/engine/Log.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace Game {

/// The whole log of a run, every line the game writes, in `pounce.log` in
/// the run's data folder; the run before's is kept beside it as
/// `pounce.log.1`, anything older goes. Warnings and errors say so at the
/// start of their line ("warning: ", "error: "); other lines are as logged.
///
/// Lines logged before the folder is known are kept and written first, so
/// the file begins with the start of the run. Both files are the user's
/// alone (0600). Written through at every
/// line: a crash loses nothing that was logged.
class LogFile final : public Engine::LogSink {
public:
    static constexpr const char* kName = "pounce.log";
    static constexpr const char* kPreviousName = "pounce.log.1";

    LogFile();
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// Starts the file in `folder` (made if missing); false, with a warning
    /// on the console, when it cannot be written: the run goes on without.
    bool OpenIn(const std::filesystem::path& folder);

    void Write(Engine::LogLevel level, std::string_view line) override;

private:
    static std::string Entry(Engine::LogLevel level, std::string_view line);
    void Put(const std::string& entry);

    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool buffering_ = true;
    std::vector<std::string> early_;
};

} // namespace Game
