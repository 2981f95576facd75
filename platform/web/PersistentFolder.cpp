/*
 * Hands mounting and flushing to the page's script, with the mount's callback crossing as a raw
 * heap pointer.
 */
#include "platform/web/PersistentFolder.h"

#include "platform/web/BrowserCalls.h"

#include <emscripten.h>
#include <memory>

namespace {

using Ready = std::function<void(Engine::Web::PersistentFolder::Mounted)>;

} // namespace

// Called by js/storage.js once the folder is read back; owns `ready`.
extern "C" EMSCRIPTEN_KEEPALIVE void pounce_persistent_folder_ready(void* ready, int kept, int owned) {
    // Owned before the call, so the callback is freed even if it throws; the same pointer must
    // never arrive twice.
    const std::unique_ptr<Ready> call(static_cast<Ready*>(ready));
    (*call)({kept != 0, owned != 0});
}

namespace Engine::Web {

void PersistentFolder::Mount(const std::string& path, std::function<void(Mounted)> ready) {
    pounce_mount_persistent_folder(path.c_str(), new Ready(std::move(ready)));
}

void PersistentFolder::Flush() {
    pounce_flush_persistent_folder();
}

} // namespace Engine::Web
