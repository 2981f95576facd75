#pragma once

#include <functional>
#include <string>

namespace Engine::Web {

/// A folder of the page's file system kept in the browser's IndexedDB
/// (emscripten's IDBFS): files written there outlive the page once
/// flushed.
class PersistentFolder {
public:
    struct Mounted {
        /// False when the browser keeps nothing (storage refused or
        /// unavailable): the folder then lasts for this visit only.
        bool kept = false;
        /// False when another page of the site (another tab) owns the
        /// folder: this page must only read it, never flush.
        bool owned = false;
    };

    /// Mounts the folder at `path` (made if missing), reads back what the
    /// browser kept and asks to own it. `ready` runs once that is done, on a
    /// later turn of the page's event loop.
    static void Mount(const std::string& path, std::function<void(Mounted)> ready);
    /// Writes the folder's changes to IndexedDB, in the background. A flush
    /// asked for while one runs follows it, so the last change always
    /// lands; a flush that fails is said in the console. Only for the page
    /// that owns the folder.
    static void Flush();
};

} // namespace Engine::Web
