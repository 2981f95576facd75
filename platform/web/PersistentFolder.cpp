#include "platform/web/PersistentFolder.h"

#include "platform/web/BrowserCalls.h"

#include <emscripten.h>
#include <memory>

namespace {

using Ready = std::function<void(Engine::Web::PersistentFolder::Mounted)>;
using Freed = std::function<void()>;

} // namespace

// Called by js/storage.js once the folder is read back; owns `ready`, and
// `freed` when this page owns the folder (nothing will free it then).
extern "C" EMSCRIPTEN_KEEPALIVE void pounce_persistent_folder_ready(void* ready, void* freed, int kept, int owned) {
    const std::unique_ptr<Ready> call(static_cast<Ready*>(ready));
    if (owned != 0) {
        delete static_cast<Freed*>(freed);
    }
    (*call)({kept != 0, owned != 0});
}

// Called by js/storage.js once the page that owned the folder is gone; owns `freed`.
extern "C" EMSCRIPTEN_KEEPALIVE void pounce_persistent_folder_freed(void* freed) {
    const std::unique_ptr<Freed> call(static_cast<Freed*>(freed));
    (*call)();
}

namespace Engine::Web {

void PersistentFolder::Mount(const std::string& path, std::function<void(Mounted)> ready, std::function<void()> freed) {
    pounce_mount_persistent_folder(path.c_str(), new Ready(std::move(ready)), new Freed(std::move(freed)));
}

void PersistentFolder::Flush() {
    pounce_flush_persistent_folder();
}

void PersistentFolder::StartAgainAsOwner() {
    pounce_start_again_as_owner();
}

} // namespace Engine::Web
