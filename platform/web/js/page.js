// What the game asks of the page itself (Page.cpp, Connectivity.cpp,
// AnimationFrames.cpp).
mergeInto(LibraryManager.library, {
  pounce_viewport_width: function () {
    return window.innerWidth;
  },

  pounce_viewport_height: function () {
    return window.innerHeight;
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
