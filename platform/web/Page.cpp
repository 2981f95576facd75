#include "platform/web/Page.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

EM_JS(int, ViewportWidth, (), { return window.innerWidth; });
EM_JS(int, ViewportHeight, (), { return window.innerHeight; });
EM_JS(void, ToggleBodyClass, (const char* name, int on), {
    document.body.classList.toggle(UTF8ToString(name), on != 0);
});

} // namespace

ScreenSize ViewportSize() {
    return {ViewportWidth(), ViewportHeight()};
}

void MarkPlaying(bool playing) {
    ToggleBodyClass("playing", playing ? 1 : 0);
}

} // namespace Engine::Web
