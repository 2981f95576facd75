/*
 * Passes the link to the log as one info line, nothing more.
 */
#include "platform/services/LoggingShareSheet.h"

#include "platform/engine/Log.h"

namespace Services {

void LoggingShareSheet::ShareLink(const std::string& link) {
    Engine::Log::Info("Share sheet (desktop stand-in): " + link);
}

} // namespace Services
