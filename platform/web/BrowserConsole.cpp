/*
 * Sends log lines to the page's console while the object lives, switching the log's own console
 * output off for that time and back on afterwards.
 */
#include "platform/web/BrowserConsole.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

BrowserConsole::BrowserConsole(LogLevel lowest) : lowest_(lowest) {
    Log::SetConsoleEnabled(false);
    Log::AddSink(*this);
}

BrowserConsole::~BrowserConsole() {
    Log::RemoveSink(*this);
    Log::SetConsoleEnabled(true);
}

void BrowserConsole::Write(LogLevel level, std::string_view line) {
    if (level >= lowest_) {
        // The length goes along because a string_view need not end in a null.
        pounce_console_line(static_cast<int>(level), line.data(), line.size());
    }
}

} // namespace Engine::Web
