// The README's `PORT=… scripts/web.sh`: its server answers each file with
// its type, compressed as the client accepts, revalidates without sending
// again, keeps to the site's folder, and the page it serves starts.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");
const {after, before, describe, it} = require("node:test");
const {SITE, launchBrowser, waitUntil} = require("./game-page");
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

describe("scripts/web.sh", () => {
  let server;

  before(async () => {
    server = await startWebSh();
  });

  after(async () => {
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

  it("serves a page that starts", async () => {
    const browser = await launchBrowser();
    try {
      const context = await browser.newContext({viewport: {width: 390, height: 844}, hasTouch: true, isMobile: true});
      const page = await context.newPage();
      await page.goto(server.url);
      await waitUntil("the first frame", () => page.evaluate(() => performance.getEntriesByName("pounce-first-frame").length > 0));
    } finally {
      await browser.close();
    }
  });
});
