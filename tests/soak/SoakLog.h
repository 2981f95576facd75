#pragma once

#include "platform/engine/Log.h"

#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Testing::Soak {

/// Listens to the game's log for the whole session, keeping only what the
/// soak reads: the catches (the game says each one on a line of its own)
/// and the error lines, each put down to a failure the session caused on
/// purpose or kept as unexplained. The console stays quiet meanwhile.
class SoakLog final : public Engine::LogSink {
public:
    /// Errors the session causes on purpose, each known by how its line begins.
    enum class Caused { GoogleSignInFault };

    SoakLog();
    ~SoakLog();
    SoakLog(const SoakLog&) = delete;
    SoakLog& operator=(const SoakLog&) = delete;

    void Write(Engine::LogLevel level, std::string_view line) override;

    /// The session made one more failure of that kind happen.
    void Cause(Caused kind);

    int Catches() const;
    int Errors() const;
    /// Error lines of a kind the session caused, and how many it caused.
    int ErrorsOf(Caused kind) const;
    int CausedOf(Caused kind) const;
    /// Error lines no failure of the session explains: more lines of a
    /// kind than it caused, or of no kind at all (a few texts, and how often).
    std::vector<std::string> Unexplained() const;

private:
    static constexpr std::size_t kMostTextsKept = 20;

    mutable std::mutex mutex_;
    int catches_ = 0;
    int errors_ = 0;
    std::map<Caused, int> linesOf_;
    std::map<Caused, int> caused_;
    std::map<std::string, int> otherErrors_;
    int otherErrorsNotKept_ = 0;
};

} // namespace Testing::Soak
