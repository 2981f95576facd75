// The page around the game: the emscripten module's settings, the
// full-screen button, the note the game shows (a copied link), sound
// resumed by the first touch, and the service worker that keeps the game
// for offline visits.
"use strict";

var Module = {
  canvas: document.getElementById("canvas"),
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  // A note over the game for a few seconds.
  showNote: (text) => {
    const note = document.getElementById("note");
    note.textContent = text;
    note.classList.add("shown");
    clearTimeout(note.hideTimer);
    note.hideTimer = setTimeout(() => note.classList.remove("shown"), 3000);
  },
};

(() => {
  const root = document.documentElement;
  const button = document.getElementById("fullscreen");
  const request = root.requestFullscreen || root.webkitRequestFullscreen;
  const fullscreenElement = () => document.fullscreenElement || document.webkitFullscreenElement;
  const installed = window.matchMedia("(display-mode: fullscreen), (display-mode: standalone)").matches;
  if (!request || installed) {
    document.body.classList.add("no-fullscreen");
  }
  const update = () => document.body.classList.toggle("fullscreen", !!fullscreenElement());
  document.addEventListener("fullscreenchange", update);
  document.addEventListener("webkitfullscreenchange", update);
  button.addEventListener("click", () => {
    Promise.resolve(request.call(root, {navigationUI: "hide"})).catch(() => {});
  });

  // Browsers start sound only after a touch or a click; a touch's end is
  // the moment they take as the user's.
  const resume = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === "suspended") {
      context.resume();
    }
  };
  for (const type of ["touchend", "pointerup", "keydown"]) {
    document.addEventListener(type, resume, {capture: true, passive: true});
  }

  // The first visit registers the worker; every later one asks for it
  // again once the page has loaded (a browser may skip that for a while),
  // so that a new build is fetched and cached on the first visit after it.
  if ("serviceWorker" in navigator && window.isSecureContext) {
    window.addEventListener("load", () => {
      navigator.serviceWorker.getRegistration().then((kept) => {
        if (kept) {
          kept.update().catch(() => {}); // no network: the kept build plays on
        } else {
          navigator.serviceWorker.register("sw.js").catch((error) => console.info("Not kept for offline play: " + error));
        }
      });
    });
  }
})();
