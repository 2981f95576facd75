#include "platform/web/PersistentFolder.h"

#include <emscripten.h>
#include <memory>

namespace {

using Ready = std::function<void(bool)>;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pounce_persistent_folder_ready(Ready* ready, int kept) {
    const std::unique_ptr<Ready> owned(ready);
    (*owned)(kept != 0);
}

namespace Engine::Web {
namespace {

// IDBFS writes the whole folder's changes in one transaction per sync; only
// one sync may run at a time, so a flush during one asks for another after.
EM_JS(void, MountIdbfs, (const char* path, Ready* ready), {
    const folder = UTF8ToString(path);
    try {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
    } catch (error) {
        console.error("The page's storage could not be mounted: " + error);
        setTimeout(() => Module["_pounce_persistent_folder_ready"](ready, 0));
        return;
    }
    Module.pounceFolder = {path : folder, syncing : false, again : false};
    FS.syncfs(true, (error) => {
        if (error) {
            console.error("The page's storage could not be read: " + error);
        }
        Module["_pounce_persistent_folder_ready"](ready, error ? 0 : 1);
    });
});

EM_JS(void, FlushIdbfs, (), {
    const folder = Module.pounceFolder;
    if (!folder) {
        return;
    }
    if (folder.syncing) {
        folder.again = true;
        return;
    }
    const sync = () => {
        folder.syncing = true;
        folder.again = false;
        FS.syncfs(false, (error) => {
            folder.syncing = false;
            if (error) {
                console.error("The page's storage could not be written: " + error);
            }
            if (folder.again) {
                sync();
            }
        });
    };
    sync();
});

} // namespace

void PersistentFolder::Mount(const std::string& path, std::function<void(bool kept)> ready) {
    MountIdbfs(path.c_str(), new Ready(std::move(ready)));
}

void PersistentFolder::Flush() {
    FlushIdbfs();
}

} // namespace Engine::Web
