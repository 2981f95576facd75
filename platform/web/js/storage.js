// The page's persistent folder (PersistentFolder.cpp): a folder of the
// page's file system kept in IndexedDB by emscripten's IDBFS. IDBFS writes
// a folder's changes in one transaction per sync, and only one sync may run
// at a time: a flush asked for during one runs after it.
//
// One page of the site at a time owns the folder, by a Web Lock held for as
// long as the page lives: a flush writes the whole folder as this page sees
// it, so a second page (another tab) must never flush over the first's. The
// second page queues for the lock, and the game hears when it is granted
// (the first page gone).
mergeInto(LibraryManager.library, {
  pounce_mount_persistent_folder: function (pathText, ready, freed) {
    const path = UTF8ToString(pathText);
    const done = (kept, owned) =>
      Module["_pounce_persistent_folder_ready"](ready, freed, kept ? 1 : 0, owned ? 1 : 0);
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (error) {
      console.error("The page's storage could not be mounted: " + error);
      setTimeout(() => done(false, true));
      return;
    }
    const folder = {syncing: false, again: false, owned: false};
    folder.flush = () => {
      if (!folder.owned) {
        return;
      }
      if (folder.syncing) {
        folder.again = true;
        return;
      }
      folder.syncing = true;
      folder.again = false;
      FS.syncfs(false, (error) => {
        folder.syncing = false;
        if (error) {
          console.error("The page's storage could not be written: " + error);
        }
        if (folder.again) {
          folder.flush();
        }
      });
    };
    Module.pounceFolder = folder;
    // A page being hidden may be frozen or closed without another word (a
    // closed tab, a reload, a phone that puts the browser away): whatever
    // waits goes now, while the page can still start a write.
    const flushAsItGoes = () => folder.flush();
    addEventListener("pagehide", flushAsItGoes);
    addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") {
        flushAsItGoes();
      }
    });
    FS.syncfs(true, (error) => {
      if (error) {
        console.error("The page's storage could not be read: " + error);
      }
      if (!navigator.locks) {
        folder.owned = true;
        done(!error, true); // a browser without Web Locks: no tab can tell another
        return;
      }
      const name = "pounce-folder " + path;
      navigator.locks.request(name, {ifAvailable: true}, (lock) => {
        folder.owned = lock !== null;
        done(!error, folder.owned);
        if (!lock) {
          // In the queue for the owner's lock, granted once its page is gone.
          navigator.locks.request(name, () => {
            Module["_pounce_persistent_folder_freed"](freed);
            return new Promise(() => {}); // held until the page goes
          });
        }
        return lock && new Promise(() => {}); // held until the page goes
      });
    });
  },

  pounce_flush_persistent_folder: function () {
    if (Module.pounceFolder) {
      Module.pounceFolder.flush();
    }
  },

  pounce_start_again_as_owner: function () {
    location.reload();
  },
});
