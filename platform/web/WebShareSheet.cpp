/*
 * Logs the link, then passes it on with a note text fetched anew for each share.
 */
#include "platform/web/WebShareSheet.h"

#include "platform/engine/Log.h"
#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

void WebShareSheet::ShareLink(const std::string& link) {
    Log::Info("Sharing " + link);
    pounce_share_or_copy(link.c_str(), copiedNote_().c_str());
}

} // namespace Engine::Web
