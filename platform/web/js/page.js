// What the game asks of the page itself (Page.cpp, Connectivity.cpp,
// AnimationFrames.cpp).
mergeInto(LibraryManager.library, {
  pounce_viewport_width: function () {
    return window.innerWidth;
  },

  pounce_viewport_height: function () {
    return window.innerHeight;
  },

  // How far the notches and the system's bars reach in (index.html's
  // #safe-area is padded by env(safe-area-inset-*)); read afresh after
  // every resize or turn, kept in between.
  pounce_safe_area_inset__deps: ["$pounceSafeArea"],
  pounce_safe_area_inset: function (side) {
    return pounceSafeArea()[side];
  },
  $pounceSafeArea: function () {
    if (!pounceSafeArea.insets) {
      const read = () => {
        const probe = document.getElementById("safe-area");
        const style = probe ? getComputedStyle(probe) : null;
        const px = (value) => (style ? parseFloat(style[value]) || 0 : 0);
        pounceSafeArea.insets = [px("paddingLeft"), px("paddingRight"), px("paddingTop"), px("paddingBottom")];
      };
      read();
      window.addEventListener("resize", read);
    }
    return pounceSafeArea.insets;
  },

  // The page hides what a paw could hit during a play (index.html's styles).
  pounce_mark_playing: function (playing) {
    document.body.classList.toggle("playing", playing !== 0);
  },

  pounce_browser_is_online: function () {
    return navigator.onLine ? 1 : 0;
  },

  // The browser test measures start-up by this mark.
  pounce_mark_first_frame: function () {
    performance.mark("pounce-first-frame");
  },
});
