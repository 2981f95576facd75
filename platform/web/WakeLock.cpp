/*
 * Tells the page only about changes of the wish, and releases a held lock on destruction.
 */
#include "platform/web/WakeLock.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

WakeLock::~WakeLock() {
    Hold(false);
}

void WakeLock::Hold(bool held) {
    if (held != held_) {
        held_ = held;
        pounce_want_wake_lock(held ? 1 : 0);
    }
}

} // namespace Engine::Web
