#pragma once

#include <functional>
#include <string>

namespace Engine::Web {

/// A folder of the page's file system kept in the browser's IndexedDB
/// (emscripten's IDBFS): files written there outlive the page once
/// flushed.
class PersistentFolder {
public:
    /// Mounts the folder at `path` (made if missing) and reads back what
    /// the browser kept. `ready` runs once that is done, on a later turn of
    /// the page's event loop: true, or false when the browser keeps nothing
    /// (storage refused or unavailable), and the folder then lasts for this
    /// visit only.
    static void Mount(const std::string& path, std::function<void(bool kept)> ready);
    /// Writes the folder's changes to IndexedDB, in the background. A flush
    /// asked for while one runs follows it, so the last change always
    /// lands; a flush that fails is said in the console.
    static void Flush();
};

} // namespace Engine::Web
