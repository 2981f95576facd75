// The screen kept awake (WakeLock.cpp) with the Screen Wake Lock API. The
// browser releases the lock whenever the page is hidden: it is taken again
// when the page shows while still wanted.
mergeInto(LibraryManager.library, {
  pounce_want_wake_lock: function (wanted) {
    if (!navigator.wakeLock) {
      return;
    }
    let lock = Module.pounceWakeLock;
    if (!lock) {
      lock = Module.pounceWakeLock = {wanted: false, sentinel: null};
      lock.take = () => {
        if (!lock.wanted || lock.sentinel || document.visibilityState !== "visible") {
          return;
        }
        navigator.wakeLock.request("screen").then((sentinel) => {
          lock.sentinel = sentinel;
          sentinel.addEventListener("release", () => { lock.sentinel = null; });
          if (!lock.wanted) {
            sentinel.release();
          }
        }, (error) => console.info("The screen may dim: " + error));
      };
      document.addEventListener("visibilitychange", lock.take);
    }
    lock.wanted = wanted !== 0;
    if (lock.wanted) {
      lock.take();
    } else if (lock.sentinel) {
      lock.sentinel.release();
    }
  },
});
