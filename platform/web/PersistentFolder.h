#pragma once

#include <functional>
#include <string>

namespace Engine::Web {

/// A folder of the page's file system kept in the browser's IndexedDB
/// (emscripten's IDBFS): files written there outlive the page once
/// flushed.
///
/// One page of the site owns the folder at a time (a Web Lock, held while
/// the page lives): a flush writes the whole folder as the page sees it, so
/// a second page (another tab) only reads it. That page waits for the lock
/// meanwhile, and is told (`freed`) when the owner's page has gone.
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
    /// later turn of the page's event loop. On a page that could not own
    /// it, `freed` runs once the page that did is gone and this one holds
    /// the lock: what it read is out of date by then, and a new start of
    /// the page reads the folder as its owner.
    static void Mount(const std::string& path, std::function<void(Mounted)> ready, std::function<void()> freed);
    /// Writes the folder's changes to IndexedDB, in the background. A flush
    /// asked for while one runs follows it, so the last change always
    /// lands; a flush that fails is said in the console. Only for the page
    /// that owns the folder, which flushes too as it is hidden or left (a
    /// closed tab, a reload), so the last change has its best chance.
    static void Flush();
    /// Starts the page again, keeping the lock a freed folder gave it until
    /// the page goes: the new start reads the folder as its owner.
    static void StartAgainAsOwner();
};

} // namespace Engine::Web
