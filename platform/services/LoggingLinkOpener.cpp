#include "platform/services/LinkOpener.h"

#include "platform/engine/Log.h"

namespace Services {

void LoggingLinkOpener::OpenUrl(const std::string& url) { Engine::Log::Info("Open link (desktop stand-in): " + url); }

} // namespace Services
