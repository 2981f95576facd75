/*
 * Writes log lines to the console and to the registered sinks, after making them printable. One
 * process-wide state holds the sinks and console settings under a mutex, while an atomic flag lets
 * a line nobody would hear be dropped without locking. A LogCapture is a sink for as long as it
 * lives, and its stored lines are guarded by that same mutex.
 */
#include "platform/engine/Log.h"

#include "platform/engine/PrintableText.h"
#include "platform/engine/StringFormat.h"

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace Engine {
namespace {

struct LogState {
    // Recursive because LogCapture's constructor and destructor hold it while calling AddSink and
    // RemoveSink, which lock it again.
    std::recursive_mutex mutex;
    std::vector<LogSink*> sinks;
    int consoleMutes = 0;
    bool consoleEnabled = true;
    LogLevel consoleLevel = LogLevel::Info;
    // Read without the lock, on every line; written under it. Whatever the
    // console's level: a line of any level may still reach the console.
    std::atomic<bool> heard{true};

    // Call with the mutex held after changing the sinks, the mutes or the enabled flag. With one
    // muting capture the console is silent, but the flag stays true because a sink is listed.
    void Changed() { heard = (consoleEnabled && consoleMutes == 0) || !sinks.empty(); }
};

LogState& State() {
    static LogState state;
    return state;
}

void WriteLine(LogLevel level, std::string_view text) {
    if (!Log::IsHeard()) {
        return;
    }
    // Lines carry text from outside (file names, keys read from files):
    // escape sequences and direction marks must not reach a terminal.
    std::string printable;
    std::string_view line = text;
    if (!IsPrintable(text)) {
        printable = PrintableText(text);
        line = printable;
    }
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    // The level filters the console only; sinks receive lines of every level.
    if (state.consoleEnabled && state.consoleMutes == 0 && level >= state.consoleLevel) {
        std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
        std::fwrite(line.data(), 1, line.size(), stream);
        std::fputc('\n', stream);
        std::fflush(stream);
    }
    // Sinks run with the mutex held, so they get one line at a time, and a slow sink holds up
    // other threads that log.
    for (LogSink* sink : state.sinks) {
        sink->Write(level, line);
    }
}

} // namespace

void Log::Info(std::string_view line) {
    WriteLine(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    WriteLine(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    WriteLine(LogLevel::Error, line);
}

void Log::Write(LogLevel level, const char* format, ...) {
    if (!IsHeard()) {
        return;
    }
    // One buffer per thread, as formatting happens before the lock is taken.
    thread_local std::string line;
    va_list args;
    va_start(args, format);
    FormatInto(line, format, args);
    va_end(args);
    WriteLine(level, line);
}

bool Log::IsHeard() {
    // Relaxed is enough: the flag only decides whether to go on, and WriteLine reads the sinks and
    // settings under the mutex.
    return State().heard.load(std::memory_order_relaxed);
}

void Log::Flush() {
    std::lock_guard lock(State().mutex);
    for (LogSink* sink : State().sinks) {
        sink->Flush();
    }
}

void Log::AddSink(LogSink& sink) {
    std::lock_guard lock(State().mutex);
    State().sinks.push_back(&sink);
    State().Changed();
}

void Log::RemoveSink(LogSink& sink) {
    std::lock_guard lock(State().mutex);
    auto& sinks = State().sinks;
    sinks.erase(std::remove(sinks.begin(), sinks.end(), &sink), sinks.end());
    State().Changed();
}

void Log::SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().consoleEnabled = enabled;
    State().Changed();
}

void Log::SetConsoleLevel(LogLevel lowest) {
    std::lock_guard lock(State().mutex);
    // No Changed() here, since the flag does not depend on the level.
    State().consoleLevel = lowest;
}

LogCapture::LogCapture(bool echoToConsole) : echo_(echoToConsole) {
    std::lock_guard lock(State().mutex);
    if (!echo_) {
        // A count, so that captures can overlap: with two muting ones it is 2, and ending either
        // leaves 1, which still mutes the console.
        ++State().consoleMutes;
    }
    Log::AddSink(*this); // also takes the mute into account
}

LogCapture::~LogCapture() {
    std::lock_guard lock(State().mutex);
    if (!echo_) {
        --State().consoleMutes;
    }
    // Waits for a line being written on another thread; after this no Write can reach the lines
    // about to be destroyed.
    Log::RemoveSink(*this); // also takes the mute into account
}

// Takes no lock itself, as WriteLine already holds it. The text is copied because the view may
// point into WriteLine's local string.
void LogCapture::Write(LogLevel level, std::string_view line) {
    lines_.push_back({level, std::string(line)});
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(State().mutex);
    return lines_;
}

std::vector<std::string> LogCapture::Texts() const {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::Errors() const {
    std::lock_guard lock(State().mutex);
    std::vector<std::string> texts;
    for (const Line& line : lines_) {
        if (line.level == LogLevel::Error) {
            texts.push_back(line.text);
        }
    }
    return texts;
}

int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(State().mutex);
    // Counts whole-line matches against the printable form, which can differ from the text that
    // was logged.
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) { return line.text == text; }));
}

void LogCapture::Clear() {
    std::lock_guard lock(State().mutex);
    lines_.clear();
}

} // namespace Engine
