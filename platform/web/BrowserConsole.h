#pragma once

#include "platform/engine/Log.h"

namespace Engine::Web {

/// The log on the browser's console, one console call a line (info, warn or
/// error by the line's level), from `lowest` up, in place of emscripten's
/// stdout and stderr, which reach the console a character at a time and as
/// plain logs or errors whatever the line's level. Lives as long as the page.
class BrowserConsole final : public LogSink {
public:
    explicit BrowserConsole(LogLevel lowest);
    ~BrowserConsole();
    BrowserConsole(const BrowserConsole&) = delete;
    BrowserConsole& operator=(const BrowserConsole&) = delete;

    void Write(LogLevel level, std::string_view line) override;

private:
    LogLevel lowest_;
};

} // namespace Engine::Web
