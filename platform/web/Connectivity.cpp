#include "platform/web/Connectivity.h"

#include <emscripten.h>

namespace Engine::Web {
namespace {

EM_JS(int, NavigatorOnLine, (), { return navigator.onLine ? 1 : 0; });

} // namespace

bool BrowserIsOnline() {
    return NavigatorOnLine() != 0;
}

} // namespace Engine::Web
