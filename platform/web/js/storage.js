// The page's persistent folder (PersistentFolder.cpp): a folder of the
// page's file system kept in IndexedDB by emscripten's IDBFS. IDBFS writes
// a folder's changes in one transaction per sync, and only one sync may run
// at a time: a flush asked for during one runs after it.
//
// One page of the site at a time owns the folder, by a Web Lock held for as
// long as the page lives: a flush writes the whole folder as this page sees
// it, so a second page (another tab) must never flush over the first's.
mergeInto(LibraryManager.library, {
  pounce_mount_persistent_folder: function (pathText, ready) {
    const path = UTF8ToString(pathText);
    const done = (kept, owned) => Module["_pounce_persistent_folder_ready"](ready, kept ? 1 : 0, owned ? 1 : 0);
    try {
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
    } catch (error) {
      console.error("The page's storage could not be mounted: " + error);
      setTimeout(() => done(false, true));
      return;
    }
    Module.pounceFolder = {syncing: false, again: false};
    FS.syncfs(true, (error) => {
      if (error) {
        console.error("The page's storage could not be read: " + error);
      }
      if (!navigator.locks) {
        done(!error, true); // a browser without Web Locks: no tab can tell another
        return;
      }
      navigator.locks.request("pounce-folder " + path, {ifAvailable: true}, (lock) => {
        done(!error, lock !== null);
        return lock && new Promise(() => {}); // held until the page goes
      });
    });
  },

  pounce_flush_persistent_folder: function () {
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
  },
});
