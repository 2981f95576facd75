// The page as a web app: its loading screen before any script, what it
// offers for installing, and a new build taking the old one's place in the
// service worker's cache. (What a first visit downloads and how soon it
// draws: serve.test.js, over scripts/web.sh.)
"use strict";

const assert = require("assert/strict");
const crypto = require("crypto");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {REPO, SITE, launchBrowser, waitUntil} = require("./game-page");
const {decodePng} = require("./png");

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

  it("shows the game's name, picture and an empty bar before any script runs", async () => {
    const site = await serve(SITE);
    try {
      const context = await browser.newContext({viewport: {width: 390, height: 844}, javaScriptEnabled: false});
      const page = await context.newPage();
      await page.goto(site.url);
      assert.equal(await page.locator("#loading").isVisible(), true);
      assert.equal((await page.locator("#title").textContent()).trim(), "Pounce");
      assert.ok(await page.locator("#loading svg path").count() > 0, "the icon's picture is drawn in the page itself");
      assert.equal(await page.locator("#progress").getAttribute("aria-valuenow"), "0");
      await context.close();
    } finally {
      await site.close();
    }
  });

  it("offers itself for installing: a manifest with the game's icons (one maskable), screenshots, full screen, either way up", async () => {
    const site = await serve(SITE);
    try {
      const {context, page} = await openPage(browser, site.url);
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector("link[rel=manifest]");
        return (await fetch(link.href)).json();
      });
      assert.equal(manifest.display, "fullscreen");
      assert.equal(manifest.orientation, "any", "the game follows the device as it turns");
      assert.equal(manifest.id, "pounce");
      assert.ok(manifest.description);
      assert.ok(manifest.icons.some((icon) => icon.purpose === "maskable"), "a maskable icon");
      assert.ok(manifest.screenshots.length >= 1);
      for (const picture of [...manifest.icons, ...manifest.screenshots]) {
        const png = decodePng(fs.readFileSync(path.join(SITE, picture.src)));
        assert.equal(`${png.width}x${png.height}`, picture.sizes, picture.src);
      }
      // A maskable icon is drawn to its edges: a mask cuts into the tile's orange, never into nothing.
      const maskable = decodePng(fs.readFileSync(path.join(SITE, manifest.icons.find((icon) => icon.purpose === "maskable").src)));
      const [r, g, b] = maskable.at(1, 1);
      assert.ok(r > 200 && g > 100 && b < 120, `its corner is orange, not ${[r, g, b]}`);
      const errors = await (await context.newCDPSession(page)).send("Page.getAppManifest");
      assert.deepEqual(errors.errors, []);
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

  it("gives the game every sound byte for byte as the game has it, however they were packed for the way", async () => {
    const site = await serve(SITE);
    try {
      const {context, page} = await openPage(browser, site.url);
      const folder = path.join(REPO, "assets/sounds");
      const names = fs.readdirSync(folder).filter((name) => name.endsWith(".wav")).sort();
      // A share's files are written all at once, after the first frame.
      await waitUntil("the sounds in the game's files", () => page.evaluate((count) => {
        try {
          return Module.FS.readdir("/assets/sounds").filter((name) => name.endsWith(".wav")).length === count;
        } catch {
          return false;
        }
      }, names.length));
      const inPage = await page.evaluate(async (names) => {
        const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, "0")).join("");
        const hashes = {};
        for (const name of names) {
          hashes[name] = hex(await crypto.subtle.digest("SHA-256", Module.FS.readFile("/assets/sounds/" + name)));
        }
        return hashes;
      }, names);
      for (const name of names) {
        const file = fs.readFileSync(path.join(folder, name));
        assert.equal(inPage[name], crypto.createHash("sha256").update(file).digest("hex"), name);
      }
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
