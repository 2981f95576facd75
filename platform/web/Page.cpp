/*
 * Passes the viewport size and the play state straight between the engine and the page's script,
 * keeping no state.
 */
#include "platform/web/Page.h"

#include "platform/web/BrowserCalls.h"

namespace Engine::Web {

ScreenSize ViewportSize() {
    return {pounce_viewport_width(), pounce_viewport_height()};
}

void MarkPlaying(bool playing) {
    pounce_mark_playing(playing ? 1 : 0);
}

} // namespace Engine::Web
