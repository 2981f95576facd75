/*
 * Turns the page's integer answer into a bool.
 */
#include "platform/web/Connectivity.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

bool BrowserIsOnline() {
    return pounce_browser_is_online() != 0;
}

} // namespace Engine::Web
