/*
 * Counts catches and sorts error lines as the log hands them to Write, from construction to
 * destruction. Cause tallies the deliberate failures, and Unexplained sets the two against each
 * other. One mutex guards all the counts, so lines may arrive on one thread while another reads.
 */
#include "tests/soak/SoakLog.h"

#include <utility>

namespace Testing::Soak {
namespace {

constexpr std::string_view kCatchLine = "CATCHABLE CAUGHT !!!!";

// Matched against the start of a line. A new kind needs an entry here, or its lines end up among
// the other errors.
const std::pair<SoakLog::Caused, std::string_view> kCausedLines[] = {
    {SoakLog::Caused::GoogleSignInFault, "[AuthManager], [OnAuthenticationFinished] :"},
};

} // namespace

SoakLog::SoakLog() {
    Engine::Log::SetConsoleEnabled(false);
    Engine::Log::AddSink(*this);
}

SoakLog::~SoakLog() {
    Engine::Log::RemoveSink(*this);
    Engine::Log::SetConsoleEnabled(true);
}

void SoakLog::Write(Engine::LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    // Every level other than Info is counted as an error.
    if (level == Engine::LogLevel::Info) {
        catches_ += line == kCatchLine ? 1 : 0;
        return;
    }
    ++errors_;
    for (const auto& [kind, start] : kCausedLines) {
        if (line.substr(0, start.size()) == start) {
            ++linesOf_[kind];
            return;
        }
    }
    // Once 20 different texts are kept, those still gain counts, while a new text only raises the
    // tally of those not kept.
    if (otherErrors_.size() < kMostTextsKept || otherErrors_.count(std::string(line))) {
        ++otherErrors_[std::string(line)];
    } else {
        ++otherErrorsNotKept_;
    }
}

void SoakLog::Cause(Caused kind) {
    const std::lock_guard lock(mutex_);
    ++caused_[kind];
}

int SoakLog::Catches() const {
    const std::lock_guard lock(mutex_);
    return catches_;
}

int SoakLog::Errors() const {
    const std::lock_guard lock(mutex_);
    return errors_;
}

int SoakLog::ErrorsOf(Caused kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = linesOf_.find(kind);
    return found == linesOf_.end() ? 0 : found->second;
}

int SoakLog::CausedOf(Caused kind) const {
    const std::lock_guard lock(mutex_);
    const auto found = caused_.find(kind);
    return found == caused_.end() ? 0 : found->second;
}

std::vector<std::string> SoakLog::Unexplained() const {
    std::vector<std::string> found;
    for (const auto& [kind, start] : kCausedLines) {
        // 5 lines for 3 caused failures report 2 more; fewer lines than failures report nothing.
        if (const int extra = ErrorsOf(kind) - CausedOf(kind); extra > 0) {
            found.push_back(std::to_string(extra) + " more \"" + std::string(start) + "\" than caused");
        }
    }
    // Locked only after the loop, because ErrorsOf and CausedOf lock the same mutex, which a
    // thread must not lock twice.
    const std::lock_guard lock(mutex_);
    for (const auto& [text, times] : otherErrors_) {
        found.push_back(std::to_string(times) + " x " + text);
    }
    if (otherErrorsNotKept_ > 0) {
        found.push_back(std::to_string(otherErrorsNotKept_) + " more, of other texts");
    }
    return found;
}

} // namespace Testing::Soak
