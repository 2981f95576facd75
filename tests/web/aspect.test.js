// The game on the screens it is mostly played on, phones and tablets held
// upright and on their side, turned while it plays: it covers the whole
// screen before and after each turn, the play runs on with its targets on
// the field, and every control of every screen is big enough for a finger
// (44 CSS pixels) and reached by a tap on its middle, the page's own
// full-screen button covering none of them.
"use strict";

const assert = require("assert/strict");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {GamePage, launchBrowser, waitUntil, number, TEST_SITE} = require("./game-page");
const {gameShare} = require("./png");

const SIZES = [
  {name: "phone", width: 390, height: 844},
  {name: "phone on its side", width: 844, height: 390},
  {name: "tablet", width: 820, height: 1180},
  {name: "tablet on its side", width: 1180, height: 820},
];
const LEAST_CONTROL = 44;
const LEAST_COVER = 0.97;

const overlap = (a, b) => a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];

describe("the game on phones and tablets, upright and on their side, turned as it plays", () => {
  let site;
  let browser;
  let game;
  let leastCover = 1;

  before(async () => {
    site = await serve(TEST_SITE);
    browser = await launchBrowser();
    game = await GamePage.open(browser, site.url, SIZES[0]);
  });

  after(async () => {
    console.log(`any screen: the game covered at least ${(100 * leastCover).toFixed(2)} % of every screen`);
    if (process.exitCode && game) {
      console.log(game.log.join("\n"));
    }
    await browser?.close();
    await site?.close();
  });

  // The page at `size`, once the game has drawn a frame at it.
  async function turnTo(size) {
    await game.page.setViewportSize({width: size.width, height: size.height});
    await waitUntil(`the game at ${size.width} x ${size.height}`, async () => {
      const {screen} = await game.look();
      return screen[0] === size.width && screen[1] === size.height;
    });
  }

  // The share of the screen the game draws on (the rest would be bars).
  async function cover(shot) {
    const share = gameShare(await game.screenshot(shot));
    leastCover = Math.min(leastCover, share);
    return share;
  }

  // The controls called `names` at every size: at least one of each, each
  // big enough, on the screen, reached by a tap on its middle and clear of
  // the page's full-screen button while that shows.
  async function checkEverySize(what, names) {
    for (const size of SIZES) {
      await turnTo(size);
      const share = await cover(`every-size-${what}-${size.width}x${size.height}`.replace(/[^a-z0-9]+/gi, "-"));
      assert.ok(share >= LEAST_COVER, `${what}, ${size.name}: the game covers ${share} of the screen`);
      const {controls} = await game.look();
      const button = game.page.locator("#fullscreen");
      const pageButton = (await button.isVisible()) ? await button.boundingBox() : null;
      for (const name of names) {
        const shown = controls.filter((control) => control.name === name);
        assert.ok(shown.length > 0, `${what}, ${size.name}: no ${name}`);
        for (const {rect, reach} of shown) {
          const [x, y, width, height] = rect;
          const where = `${what}, ${size.name}: ${name} at ${rect.map(Math.round)}`;
          assert.ok(width >= LEAST_CONTROL - 0.5 && height >= LEAST_CONTROL - 0.5, `${where} is too small`);
          assert.ok(x >= -0.5 && y >= -0.5 && x + width <= size.width + 0.5 && y + height <= size.height + 0.5,
                    `${where} leaves the screen`);
          assert.equal(reach, "itself", `${where}: a tap on its middle reaches ${reach}`);
          if (pageButton) {
            const box = [pageButton.x, pageButton.y, pageButton.width, pageButton.height];
            assert.ok(!overlap(rect, box), `${where} lies under the page's full-screen button`);
          }
        }
      }
    }
  }

  it("asks for consent with buttons a finger can take at every size", async () => {
    await game.waitFor("Accept Button");
    await checkEverySize("the consent form", ["Accept Button", "Decline Button"]);
    await game.tap("Accept Button");
    await game.waitGone("Accept Button");
  });

  it("lays out the level choice and its settings pop-up for every size", async () => {
    await game.waitFor("Level Tile");
    await checkEverySize("the level choice",
                         ["History Button", "Level Tile", "Share Button", "Sign In Button", "Privacy Policy",
                          "Privacy Choices"]);
    await turnTo(SIZES[0]);
    await game.screenshot("web-phone");
    await turnTo(SIZES[3]);
    await game.screenshot("web-tablet");
    await game.tap("Level Tile");
    await game.waitFor("Play Button");
    await checkEverySize("the settings pop-up",
                         ["Targets Slider", "Speed Slider", "Duration Slider", "Pause Length Slider", "Sound Slider",
                          "Buzz Switch", "Cat Lock Switch", "Close Button", "Play Button"]);
    await game.tap("Cat Lock Switch"); // the owner's taps from here on, no holds
  });

  it("plays on through every turn, its targets on the field and caught where they are drawn", async () => {
    await game.tap("Play Button");
    await game.waitFor("Points Text");
    for (const size of [...SIZES, SIZES[0]]) {
      await turnTo(size);
      const share = await cover(`turned-play-${size.width}x${size.height}`);
      assert.ok(share >= LEAST_COVER, `a play, ${size.name}: the game covers ${share} of the screen`);
      const {targets} = await game.look();
      assert.ok(targets.length > 0, `a play, ${size.name}: targets on the field`);
      for (const [x, y] of targets) {
        assert.ok(x >= 0 && y >= 0 && x <= size.width && y <= size.height, `a target at ${x}, ${y} is on the screen`);
      }
      const timeLeft = number(await game.text("Time Left Text"));
      const points = number(await game.text("Points Text"));
      await game.catchUntil(points + 1);
      assert.ok(number(await game.text("Points Text")) > points, `a play, ${size.name}: a catch after the turn`);
      await waitUntil("the clock running on", async () => number(await game.text("Time Left Text")) < timeLeft);
      if (size === SIZES[1]) {
        await game.screenshot("web-phone-landscape-play");
      }
    }
    await checkEverySize("the play", ["Pause Button"]);
  });

  it("pauses, ends and offers its coins with controls a finger can take at every size", async () => {
    await game.tap("Pause Button");
    await game.waitFor("Resume Button");
    await checkEverySize("the pause pop-up", ["Resume Button", "Quit Button"]);
    await game.tap("Quit Button");
    await game.waitFor("X2 Button");
    await checkEverySize("the finish screen's offer", ["X2 Button", "No Thanks Button"]);
    await waitUntil("the test ad loaded", async () => {
      await game.tap("X2 Button");
      return game.find("Badge Text");
    });
    await game.waitFor("Close Button", 10000); // once an early close is allowed
    await checkEverySize("the test ad", ["Close Button"]);
    await game.tap("Close Button"); // early: no reward, the offer stands
    await game.tap("No Thanks Button");
    await game.waitFor("Home Button");
    await checkEverySize("the finish screen's ways on", ["Play Again Button", "Home Button"]);
    await game.tap("Home Button");
    await game.waitFor("Level Tile");
  });

  it("lays out the history, its paw prints and the sign-in screen for every size", async () => {
    await game.tap("History Button");
    await game.waitFor("Row");
    await checkEverySize("the history", ["Back Button", "Pictures Button"]);
    await game.tap("Pictures Button");
    await game.waitFor("Save Button");
    await checkEverySize("the paw prints", ["Save Button", "Share Button", "Close Button"]);
    await game.tap("Close Button");
    await game.waitGone("Save Button");
    await game.tap("Back Button");
    await game.tap("Sign In Button");
    await game.waitFor("Google Sign In Button");
    await checkEverySize("the sign-in screen", ["Close Button"]);
    await game.tap("Close Button");
    await game.waitFor("Level Tile");
  });
});
