/*
 * Writes each link to the log as information; no browser is opened.
 */
#include "platform/engine/Log.h"
#include "platform/services/LinkOpener.h"

namespace Services {

void LoggingLinkOpener::OpenUrl(const std::string& url) {
    Engine::Log::Info("Open link (desktop stand-in): " + url);
}

} // namespace Services
