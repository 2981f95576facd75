// The page around the game: the downloads (the wasm, compiled as it comes,
// and the asset shares, written into the game's file system) with the
// loading screen's progress, the emscripten module's settings, the
// full-screen button, the note the game shows (a copied link), sound
// resumed by the first touch, and the service worker that keeps the game
// for offline visits.
"use strict";

// What the build packed (platform/web/tools/pack_assets.py): the first share
// before the first frame, the rest after it. Sizes as stored.
const SHARES = @SHARES@;
const WASM_BYTES = @WASM_BYTES@;

// The loading screen's bar follows the bytes of the wasm and the first
// share as they arrive, decoded.
const progress = (() => {
  const bar = document.getElementById("progress");
  const total = WASM_BYTES + SHARES[0].bytes;
  let loaded = 0;
  return (bytes) => {
    loaded += bytes;
    const percent = Math.min(100, Math.round((100 * loaded) / total));
    bar.firstElementChild.style.width = percent + "%";
    bar.setAttribute("aria-valuenow", String(percent));
  };
})();

// A file's body as a stream that counts what passes (`count` may be null).
function download(file, count) {
  return fetch(file).then((response) => {
    if (!response.ok) {
      throw new Error(file + ": " + response.status + " " + response.statusText);
    }
    if (!count || !response.body) {
      return response;
    }
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        count(chunk.byteLength);
        controller.enqueue(chunk);
      },
    }));
    return new Response(counted, {headers: response.headers});
  });
}

// A sound's 16-bit samples back from what pack_assets.py packed in their
// place (`samples`, changed in place): each sample's residual from the
// prediction 2 x the last sample - the one before, low bytes first, then
// high bytes.
function restoreSamples(samples) {
  const count = samples.length >> 1;
  const planes = samples.slice(0, count * 2);
  const out = new DataView(samples.buffer, samples.byteOffset, count * 2);
  let last = 0;
  let before = 0;
  for (let i = 0; i < count; ++i) {
    const sample = ((planes[i] | (planes[count + i] << 8)) + 2 * last - before) << 16 >> 16;
    out.setInt16(2 * i, sample, true);
    before = last;
    last = sample;
  }
}

// A share's files written where the game reads them (/assets/...), the
// folders made first.
function writeShare(share, body) {
  const bytes = new Uint8Array(body);
  for (const [file, start, end, samplesStart, samplesEnd] of share.files) {
    const contents = bytes.subarray(start, end);
    if (samplesStart !== undefined) {
      restoreSamples(contents.subarray(samplesStart, samplesEnd));
    }
    const path = "/assets/" + file;
    const folder = path.slice(0, path.lastIndexOf("/"));
    Module.FS.mkdirTree(folder);
    Module.FS.writeFile(path, contents, {canOwn: true});
  }
}

// Both start with the page, before the game's script has arrived.
const wasmResponse = download("pounce.wasm", progress);
const firstShare = download(SHARES[0].file, progress).then((response) => response.arrayBuffer());

const failed = (what) => (error) => {
  console.error(what + ": " + error);
  document.getElementById("loading")?.classList.add("failed");
};

var Module = {
  canvas: document.getElementById("canvas"),
  // The game's log reaches the console through platform/web/BrowserConsole;
  // what else writes to stdout (the libraries) is shown with ?verbose only.
  print: new URLSearchParams(window.location.search).has("verbose") ? (text) => console.info(text) : () => {},
  printErr: (text) => console.warn(text),
  // A note over the game for a few seconds.
  showNote: (text) => {
    const note = document.getElementById("note");
    note.textContent = text;
    note.classList.add("shown");
    clearTimeout(note.hideTimer);
    note.hideTimer = setTimeout(() => note.classList.remove("shown"), 3000);
  },
  // The wasm compiles while it downloads, where the host says what it is.
  instantiateWasm: (imports, receive) => {
    const streams = (response) => WebAssembly.instantiateStreaming &&
      (response.headers.get("Content-Type") || "").startsWith("application/wasm");
    wasmResponse
      .then((response) => streams(response)
        ? WebAssembly.instantiateStreaming(response, imports)
        : response.arrayBuffer().then((body) => WebAssembly.instantiate(body, imports)))
      .then((result) => receive(result.instance, result.module), failed("The game could not start"));
    return {};
  },
  // The game starts once the first share is in its file system.
  preRun: [() => {
    Module.addRunDependency("first share");
    firstShare.then((body) => {
      writeShare(SHARES[0], body);
      Module.removeRunDependency("first share");
    }, failed("The game's files could not be loaded"));
  }],
  // The first frame takes the loading screen's place; the rest of the
  // assets come meanwhile, and the worker that keeps the game for offline
  // visits is asked for once everything is here (its downloads then find
  // every file in the browser's cache).
  pounceFirstFrame: () => {
    document.getElementById("loading").remove();
    Promise.all(SHARES.slice(1).map((share) => download(share.file, null)
      .then((response) => response.arrayBuffer())
      .then((body) => writeShare(share, body))))
      .then(keepForOffline, failed("The game's sounds could not be loaded"));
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

})();

// The first visit registers the worker; every later one asks for it again
// (a browser may skip that for a while), so that a new build is fetched and
// cached on the first visit after it.
function keepForOffline() {
  if (!("serviceWorker" in navigator) || !window.isSecureContext) {
    return;
  }
  navigator.serviceWorker.getRegistration().then((kept) => {
    if (kept) {
      kept.update().catch(() => {}); // no network: the kept build plays on
    } else {
      navigator.serviceWorker.register("sw.js").catch((error) => console.warn("Not kept for offline play: " + error));
    }
  });
}
