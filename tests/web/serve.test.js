// The README's `PORT=… scripts/web.sh`: its server answers each file with
// its type, compressed as the client accepts, revalidates without sending
// again, keeps to the site's folder; and the page it serves, visited for
// the first time over a phone's link (9 Mbps, 60 ms), shows its loading
// screen, then the game, within the bytes it may take. The times are
// measured and written to build/web/web-metrics.json, never held to a
// limit here.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const {after, before, describe, it} = require("node:test");
const {REPO, SITE, launchBrowser, waitUntil} = require("./game-page");
const {startWebSh} = require("./web-sh");

// One GET of `file` (sent as written, never normalised) with these headers;
// resolves to {status, headers, body} with the body as sent (never decoded).
function get(site, file, headers = {}) {
  const {hostname, port} = new URL(site);
  return new Promise((resolve, reject) => {
    http.get({hostname, port, path: "/" + file, headers}, (response) => {
      const chunks = [];
      response.on("data", (chunk) => chunks.push(chunk));
      response.on("end", () => resolve({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on("error", reject);
  });
}

const DECODE = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: (body) => body};

const METRICS = path.join(REPO, "build/web/web-metrics.json");
// A first visit may bring at most this much over the wire, all of it.
const FIRST_VISIT_BYTES = 2.5e6;

async function phone(browser) {
  const context = await browser.newContext({viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  const messages = [];
  page.on("console", (message) => messages.push([message.type(), message.text()]));
  return {context, page, messages};
}

const firstFrame = (page) => waitUntil("the first frame", () => page.evaluate(() => {
  const mark = performance.getEntriesByName("pounce-first-frame")[0];
  return mark && mark.startTime;
}), 60000);

describe("scripts/web.sh", () => {
  let server;
  let browser;

  before(async () => {
    [server, browser] = await Promise.all([startWebSh(), launchBrowser()]);
  });

  after(async () => {
    await browser?.close();
    await server?.close();
  });

  // file, what the client accepts, the type and the coding it must get.
  const ANSWERS = [
    ["", "br, gzip", "text/html; charset=utf-8", "br"],
    ["index.html", "gzip, deflate", "text/html; charset=utf-8", "gzip"],
    ["pounce.wasm", "gzip, deflate, br, zstd", "application/wasm", "br"],
    ["pounce.wasm", "gzip", "application/wasm", "gzip"],
    ["pounce.wasm", "br;q=0, gzip", "application/wasm", "gzip"],
    ["pounce.wasm", "", "application/wasm", "identity"],
    ["pounce.data", "br", "application/octet-stream", "br"],
    ["pounce.js", "identity", "text/javascript; charset=utf-8", "identity"],
    ["manifest.webmanifest", "gzip", "application/manifest+json", "gzip"],
    ["icon-192.png", "br, gzip", "image/png", "identity"],
  ];

  it("answers each file with its type, in a coding the client accepts, the bytes of the file", async () => {
    for (const [file, accepts, type, coding] of ANSWERS) {
      const {status, headers, body} = await get(server.url, file, {"Accept-Encoding": accepts});
      const what = `${file || "/"} (accepting "${accepts}")`;
      assert.equal(status, 200, what);
      assert.equal(headers["content-type"], type, what);
      assert.equal(headers["content-encoding"] || "identity", coding, what);
      assert.equal(Number(headers["content-length"]), body.length, what);
      assert.ok(DECODE[coding](body).equals(fs.readFileSync(path.join(SITE, file || "index.html"))), what);
    }
  });

  it("sends a file again only when it changed, and nothing outside the site", async () => {
    const first = await get(server.url, "pounce.wasm", {"Accept-Encoding": "br"});
    assert.equal(first.headers["cache-control"], "no-cache");
    assert.equal(first.headers.vary, "Accept-Encoding");
    const again = await get(server.url, "pounce.wasm", {"Accept-Encoding": "br", "If-None-Match": first.headers.etag});
    assert.deepEqual([again.status, again.body.length], [304, 0]);
    for (const outside of ["../CMakeCache.txt", "%2e%2e/CMakeCache.txt", "pounce.wasm.br", ".hidden", "missing.js"]) {
      assert.equal((await get(server.url, outside)).status, 404, outside);
    }
  });

  it("shows a first visit its loading screen at once, then the game, within 2.5 MB", async () => {
    const {context, page} = await phone(browser);
    try {
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions",
                     {offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8});
      const before = server.bytesSent();
      await page.goto(server.url, {waitUntil: "commit"});
      // The bar as the bytes come, sampled until the game takes its place.
      const bar = new Set();
      for (let shown = false; !shown;) {
        const state = await page.evaluate(() => ({
          progress: document.getElementById("progress")?.getAttribute("aria-valuenow"),
          shown: performance.getEntriesByName("pounce-first-frame").length > 0,
        }));
        if (state.progress !== undefined) {
          bar.add(Number(state.progress));
        }
        shown = state.shown;
      }
      const milliseconds = await firstFrame(page);
      const loadingScreen = await page.evaluate(() => performance.getEntriesByName("first-contentful-paint")[0].startTime);
      await waitUntil("the loading screen gone", () => page.evaluate(() => !document.getElementById("loading")));
      // Everything a first visit takes: the rest of the assets, and the
      // worker's copy of the build, which finds each file in the browser's cache.
      await page.evaluate(() => navigator.serviceWorker.ready);
      await waitUntil("the build kept for offline visits", () => page.evaluate(async () => {
        const names = await caches.keys();
        return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 0 &&
          (await navigator.serviceWorker.getRegistration())?.active?.state === "activated";
      }));
      const bytes = server.bytesSent() - before;
      const files = server.answers().filter(([, status]) => status === 200).map(([file]) => file);
      const metrics = {bytesOverTheWire: bytes, files: [...new Set(files)].sort(), link: "9 Mbps, 60 ms",
        loadingScreenMilliseconds: loadingScreen, firstFrameMilliseconds: milliseconds};
      fs.writeFileSync(METRICS, JSON.stringify(metrics, null, 2) + "\n");
      console.log(`web: a first visit takes ${(bytes / 1e6).toFixed(2)} MB over the wire; at 9 Mbps / 60 ms the ` +
                  `loading screen shows after ${Math.round(loadingScreen)} ms, the first frame after ${Math.round(milliseconds)} ms`);
      assert.ok(bytes <= FIRST_VISIT_BYTES, `${bytes} bytes`);
      assert.ok(loadingScreen < milliseconds, "the loading screen comes before the game");
      assert.ok([...bar].some((percent) => percent > 0 && percent < 100), `the bar moves with the bytes: ${[...bar]}`);
    } finally {
      await context.close();
    }
  });

  it("tells the console warnings and errors only, and everything when asked with ?verbose", async () => {
    const quiet = await phone(browser);
    const verbose = await phone(browser);
    try {
      await quiet.page.goto(server.url);
      await firstFrame(quiet.page);
      await verbose.page.goto(server.url + "?verbose");
      await firstFrame(verbose.page);
      await waitUntil("the whole log", () => verbose.messages.some(([, text]) => text === "First frame shown"));
      // Chromium's own warnings may come; nothing below a warning may.
      assert.deepEqual(quiet.messages.filter(([type]) => type !== "warning" && type !== "error"), []);
    } finally {
      await Promise.all([quiet.context.close(), verbose.context.close()]);
    }
  });
});
