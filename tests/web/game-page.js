// The game's page in Debian's Chromium, driven by playwright-core: real
// touches on the canvas, and the test build's hook (app/Browser/WebTestMain.cpp) to
// find where a control or a target is on the screen and what a label says.
"use strict";

const fs = require("fs");
const path = require("path");
const {chromium} = require("playwright-core");
const {decodePng} = require("./png");

const REPO = path.resolve(__dirname, "../..");
const SITE = process.env.POUNCE_WEB_SITE || path.join(REPO, "build/web/site");
const TEST_SITE = process.env.POUNCE_WEB_TEST_SITE || path.join(REPO, "build/web/site-test");
const SHOTS = path.join(REPO, "build/web/screenshots");

// Chromium on a closed network: no background connections. WebGL on
// SwiftShader in the GPU process: with --disable-gpu instead, the browser
// process draws every frame itself and, busy with a page that animates,
// never gets round to a service worker's update.
const FLAGS = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// The Chromium on PATH (POUNCE_CHROMIUM names another); never a download.
function findChromium() {
  if (process.env.POUNCE_CHROMIUM) {
    return process.env.POUNCE_CHROMIUM;
  }
  for (const folder of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) {
        return candidate;
      }
    }
  }
  throw new Error("no chromium on PATH (scripts/setup.sh web installs Debian's)");
}

function launchBrowser() {
  return chromium.launch({executablePath: findChromium(), headless: true, args: FLAGS});
}

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

async function waitUntil(what, condition, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await condition();
    if (value) {
      return value;
    }
    if (Date.now() > end) {
      throw new Error(`gave up waiting for ${what} after ${timeout / 1000} s`);
    }
    await pause(100);
  }
}

// The digits of a label as a number, whatever else the label shows.
const number = (text) => Number(String(text).replace(/[^0-9]/g, ""));

const centre = ([x, y, width, height]) => [x + width / 2, y + height / 2];
// "top left" or "top right" for a rectangle in a corner of a page (or an
// image) of that `width` and `height`, else "elsewhere".
function cornerOf([x, y, w, h], {width, height}) {
  const side = x + w < width * 0.4 ? "left" : x > width * 0.6 ? "right" : "";
  return side && y + h < height * 0.06 ? "top " + side : "elsewhere";
}

class GamePage {
  // A tablet held upright, with a touch screen, in `locale`; `settings`
  // (the text of a settings file) replaces the build's on every load.
  static async open(browser, url, {locale = "en-US", width = 600, height = 960, settings} = {}) {
    const context = await browser.newContext({
      viewport: {width, height}, hasTouch: true, isMobile: true, deviceScaleFactor: 1, locale,
    });
    if (settings) {
      await context.addInitScript((text) => { window.pounceTestSettings = text; }, settings);
    }
    // The page counts the animation frames the game asks for.
    await context.addInitScript(() => {
      window.pounceAnimationFramesAsked = 0;
      window.pounceAskForAnimationFrame = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => {
        ++window.pounceAnimationFramesAsked;
        return window.pounceAskForAnimationFrame(callback);
      };
    });
    const page = await context.newPage();
    const game = new GamePage(context, page, url);
    await game.load();
    return game;
  }

  constructor(context, page, url) {
    this.context = context;
    this.page = page;
    this.url = url;
    this.log = [];
    page.on("console", (message) => this.log.push(message.text()));
    page.on("pageerror", (error) => this.log.push("page error: " + error.message));
  }

  async load() {
    await this.page.goto(this.url);
    await this.waitForGame();
  }

  async reload() {
    await this.page.reload();
    await this.waitForGame();
  }

  waitForGame() {
    return waitUntil("the game's hook", () => this.page.evaluate(() => !!(window.Module && Module.pounceTest)));
  }

  // {objects: {name: {rect, text, hold}}, targets: [[x, y, 0, 0]]} for what
  // is on the screen now; `hold` (seconds) only on a button the cat lock holds.
  look(names = []) {
    return this.page.evaluate((asked) => {
      Module.pounceTest.asked = JSON.stringify(asked);
      Module._pounce_test_look(Module.pounceTest.tested);
      return JSON.parse(Module.pounceTest.state);
    }, names);
  }

  // While the page goes through `count` of the browser's animation frames:
  // how many the game asked for and how many frames its world ran (a game
  // that runs every frame: about `count` each; a still screen: none).
  async framesDuring(count) {
    const before = (await this.look()).frames;
    const asked = await this.page.evaluate((left) => new Promise((done) => {
      const askedBefore = window.pounceAnimationFramesAsked;
      const next = () => (left-- === 0 ? done(window.pounceAnimationFramesAsked - askedBefore) : window.pounceAskForAnimationFrame(next));
      next();
    }), count);
    return {asked, ran: (await this.look()).frames - before};
  }

  async find(name) {
    return (await this.look([name])).objects[name];
  }

  waitFor(name, timeout) {
    return waitUntil(`"${name}" on the screen`, () => this.find(name), timeout);
  }

  waitGone(name, timeout) {
    return waitUntil(`"${name}" gone`, async () => !(await this.find(name)), timeout);
  }

  async text(name) {
    return (await this.waitFor(name)).text;
  }

  // Taps the targets of the play as they come, until the points reach
  // `points` or sixty looks have passed; the caller checks which.
  async catchUntil(points) {
    for (let attempt = 0; attempt < 60 && number(await this.text("Points Text")) < points; ++attempt) {
      const {targets} = await this.look();
      if (targets.length > 0) {
        await this.page.touchscreen.tap(targets[0][0], targets[0][1]);
      }
      await pause(120);
    }
  }

  // A finger's tap on the middle of an object once it is on the screen.
  async tap(name) {
    const [x, y] = centre((await this.waitFor(name)).rect);
    await this.page.touchscreen.tap(x, y);
  }

  // An owner's finger on a button the cat lock holds: put down on its
  // middle and kept still for the hold the game asks for, then, as an owner
  // watches the ring fill, until the ring is full and gone (the game times
  // the hold in real time, from the frame that saw the finger come down).
  // A way out of the play then asks for the owner: the gate's numbered dots,
  // tapped in turn.
  async hold(name) {
    const control = await this.waitFor(name);
    if (!control.hold) {
      throw new Error(`"${name}" takes no hold: is the cat lock off?`);
    }
    const finger = await this.fingerDown(centre(control.rect));
    await pause(control.hold * 1000);
    await this.waitGone("Hold Ring", 5000);
    await finger.lift();
    if (await this.find("Gate Dot 1")) {
      for (const dot of ["Gate Dot 1", "Gate Dot 2", "Gate Dot 3"]) {
        await this.tap(dot);
      }
    }
  }

  // A finger put down at `from`, moved to `to` in steps, and lifted (CSS pixels).
  async drag(from, to) {
    const finger = await this.fingerDown(from);
    for (let step = 1; step <= 8; ++step) {
      await pause(30);
      await finger.moveTo([from[0] + ((to[0] - from[0]) * step) / 8, from[1] + ((to[1] - from[1]) * step) / 8]);
    }
    await finger.lift();
  }

  // A finger down at `at` (CSS pixels), to be moved and lifted.
  async fingerDown(at) {
    const cdp = await this.context.newCDPSession(this.page);
    const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints: points});
    const point = ([x, y]) => [{x, y, id: 1, radiusX: 4, radiusY: 4, force: 1}];
    await touch("touchStart", point(at));
    return {
      moveTo: (to) => touch("touchMove", point(to)),
      lift: async () => {
        await touch("touchEnd", []);
        await cdp.detach();
      },
    };
  }

  // The page as a player sees it, kept in build/web/screenshots.
  async screenshot(name) {
    fs.mkdirSync(SHOTS, {recursive: true});
    const png = await this.page.screenshot({path: path.join(SHOTS, name + ".png")});
    return decodePng(png);
  }

  close() {
    return this.context.close();
  }
}

module.exports = {GamePage, launchBrowser, waitUntil, number, centre, cornerOf, SITE, TEST_SITE, REPO};
