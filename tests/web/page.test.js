// The page as a web app: what it downloads and how soon it draws (measured
// and written to build/web/web-metrics.json, never held to a limit here),
// what it offers for installing, and a new build taking the old one's place
// in the service worker's cache.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {REPO, SITE, launchBrowser, waitUntil} = require("./game-page");
const {decodePng} = require("./png");

const METRICS = path.join(REPO, "build/web/web-metrics.json");

async function openPage(browser, url, viewport = {width: 600, height: 960}) {
  const context = await browser.newContext({viewport, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  await page.goto(url);
  return {context, page};
}

const firstFrame = (page) => waitUntil("the first frame", () => page.evaluate(() => {
  const mark = performance.getEntriesByName("pounce-first-frame")[0];
  return mark && mark.startTime;
}));

const cacheNames = (page) => page.evaluate(() => caches.keys());

describe("the page as a web app", () => {
  let browser;

  before(async () => {
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
  });

  it("measures what a first visit downloads and when the first frame is drawn", async () => {
    const site = await serve(SITE);
    try {
      const {context, page} = await openPage(browser, site.url);
      const milliseconds = await firstFrame(page);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const files = [...new Set(site.requests.map((request) => request === "/" ? "index.html" : request.slice(1)))];
      let stored = 0;
      let gzipped = 0;
      for (const file of files) {
        const body = fs.readFileSync(path.join(SITE, file));
        stored += body.length;
        gzipped += zlib.gzipSync(body, {level: 9}).length;
      }
      const metrics = {files: files.sort(), bytes: stored, gzippedBytes: gzipped, firstFrameMilliseconds: milliseconds};
      fs.writeFileSync(METRICS, JSON.stringify(metrics, null, 2) + "\n");
      console.log(`web: ${files.length} files, ${(gzipped / 1e6).toFixed(2)} MB gzipped ` +
                  `(${(stored / 1e6).toFixed(2)} MB as stored); first frame ${Math.round(milliseconds)} ms ` +
                  "after navigation");
      assert.ok(files.includes("pounce.wasm") && files.includes("pounce.data"));
      await context.close();
    } finally {
      await site.close();
    }
  });

  it("offers itself for installing: a manifest with the game's icons, full screen, either way up", async () => {
    const site = await serve(SITE);
    try {
      const {context, page} = await openPage(browser, site.url);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector("link[rel=manifest]");
        return (await fetch(link.href)).json();
      });
      assert.equal(manifest.display, "fullscreen");
      assert.equal(manifest.orientation, "any", "the game follows the device as it turns");
      for (const icon of manifest.icons) {
        const png = decodePng(fs.readFileSync(path.join(SITE, icon.src)));
        assert.equal(`${png.width}x${png.height}`, icon.sizes);
      }
      await context.close();
    } finally {
      await site.close();
    }
  });

  it("fills the page upright and on its side, and goes full screen from its button", async () => {
    const site = await serve(SITE);
    try {
      const {context, page} = await openPage(browser, site.url, {width: 960, height: 600});
      await firstFrame(page);
      const canvas = () => page.evaluate(() => {
        const box = Module.canvas.getBoundingClientRect();
        return [box.width, box.height, Module.canvas.width, Module.canvas.height];
      });
      assert.deepEqual(await canvas(), [960, 600, 960, 600]);
      await page.setViewportSize({width: 600, height: 960}); // the tablet turned upright
      await waitUntil("the canvas turned", async () => (await canvas()).join() === "600,960,600,960");
      await page.tap("#fullscreen");
      await waitUntil("full screen", () => page.evaluate(() => !!document.fullscreenElement));
      // (The page hears of it from the browser's fullscreenchange, a frame or so later.)
      await waitUntil("no button once full screen", async () => !(await page.locator("#fullscreen").isVisible()), 5000);
      await context.close();
    } finally {
      await site.close();
    }
  });

  it("replaces the cached build with a new one on the next visit", async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "pounce-site-"));
    fs.cpSync(SITE, copy, {recursive: true});
    const site = await serve(copy);
    try {
      const {context, page} = await openPage(browser, site.url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      const [first] = await waitUntil("the first build's cache", async () => {
        const names = await cacheNames(page);
        return names.length === 1 && names;
      });
      // Another build: the worker's build name changes with its files.
      const worker = path.join(copy, "sw.js");
      fs.writeFileSync(worker, fs.readFileSync(worker, "utf8").replace(/const BUILD = "[^"]*"/, 'const BUILD = "next"'));
      await page.reload();
      await waitUntil("only the new build's cache", async () => {
        const names = await cacheNames(page);
        return names.length === 1 && names[0] === "pounce-next";
      });
      assert.notEqual(first, "pounce-next");
      await context.close();
    } finally {
      await site.close();
      fs.rmSync(copy, {recursive: true, force: true});
    }
  });
});
