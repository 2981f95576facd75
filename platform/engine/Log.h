#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// From the least to the most pressing.
enum class LogLevel { Info, Warning, Error };

/// Receives every log line. Sinks are called under the log's lock, from
/// whichever thread logged.
class LogSink {
public:
    virtual void Write(LogLevel level, std::string_view line) = 0;
    /// Writes out what it keeps waiting, if anything (Log::Flush).
    virtual void Flush() {}

protected:
    ~LogSink() = default;
};

/// The engine's log: one line per message, the text as given with control
/// characters and direction marks escaped (PrintableText). Lines go to the
/// console (information to stdout, warnings and errors to stderr), from the
/// console's level up, and every line to every registered sink. Credentials
/// never belong in here.
class Log {
public:
    static void Info(std::string_view line);
    /// Something the user may want to know about: the game goes on as it can.
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    /// A line of printf-style `format`, composed only when someone hears
    /// it, in a buffer the calling thread keeps: a line in play allocates
    /// nothing once that buffer has grown to the longest line it held.
    static void Write(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

    /// Whether a line logged now would reach anyone (the console or a
    /// sink): a caller can skip composing a line that nobody reads.
    static bool IsHeard();

    /// Has every sink write out what it keeps waiting: before the process
    /// ends in a way that runs no destructor (Xlib's exit on a lost
    /// display), or is asked to end (a signal).
    static void Flush();

    static void AddSink(LogSink& sink);
    static void RemoveSink(LogSink& sink);
    static void SetConsoleEnabled(bool enabled);
    /// The least pressing lines the console shows (Info, all of them, unless set).
    static void SetConsoleLevel(LogLevel lowest);
};

/// Collects the lines logged while it lives; the console stays quiet
/// meanwhile unless asked otherwise. For tests.
class LogCapture final : public LogSink {
public:
    struct Line {
        LogLevel level;
        std::string text;
        bool operator==(const Line&) const = default;
    };

    explicit LogCapture(bool echoToConsole = false);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    void Write(LogLevel level, std::string_view line) override;

    std::vector<Line> Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    /// How many lines read exactly `text`.
    int Count(std::string_view text) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    void Clear();

private:
    std::vector<Line> lines_;
    bool echo_;
};

} // namespace Engine
