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

  // The browser test measures start-up by this mark; the page (page.js)
  // takes its loading screen away and fetches the rest of the assets.
  pounce_mark_first_frame: function () {
    performance.mark("pounce-first-frame");
    if (Module["pounceFirstFrame"]) {
      Module["pounceFirstFrame"]();
    }
  },

  pounce_page_asks_verbose: function () {
    return new URLSearchParams(window.location.search).has("verbose") ? 1 : 0;
  },

  // level: 0 information, 1 a warning, 2 an error (Engine::LogLevel).
  pounce_console_line: function (level, text, length) {
    const line = UTF8ToString(text, length);
    if (level >= 2) {
      console.error(line);
    } else if (level === 1) {
      console.warn(line);
    } else {
      console.info(line);
    }
  },

  pounce_show_language: function (code, rightToLeft, fullScreenLabel, description) {
    const root = document.documentElement;
    root.lang = UTF8ToString(code);
    root.dir = rightToLeft ? "rtl" : "ltr";
    const button = document.getElementById("fullscreen");
    if (button) {
      button.setAttribute("aria-label", UTF8ToString(fullScreenLabel));
      button.title = UTF8ToString(fullScreenLabel);
    }
    const meta = document.querySelector("meta[name=description]");
    if (meta) {
      meta.content = UTF8ToString(description);
    }
  },
});
