// The game in Arabic, as Chromium set to Arabic shows it: the strings of
// the Arabic table, shaped, and every screen read from the right.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {GamePage, launchBrowser, cornerOf, REPO, TEST_SITE} = require("./game-page");
const {averageColour, goldShare} = require("./png");

const arabic = JSON.parse(fs.readFileSync(path.join(REPO, "assets/strings/ar.json"), "utf8"));

describe("the game in Chromium set to Arabic", () => {
  let site;
  let browser;
  let game;

  before(async () => {
    site = await serve(TEST_SITE);
    browser = await launchBrowser();
    game = await GamePage.open(browser, site.url, {locale: "ar"});
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  it("gives the page the game's language: lang, dir and its own texts", async () => {
    const page = await game.page.evaluate(() => ({
      lang: document.documentElement.lang,
      dir: document.documentElement.dir,
      fullScreen: document.getElementById("fullscreen").getAttribute("aria-label"),
      description: document.querySelector("meta[name=description]").content,
    }));
    assert.deepEqual(page, {lang: "ar", dir: "rtl", fullScreen: arabic.page_full_screen, description: arabic.page_description});
  });

  it("puts the consent form's Accept on the left, where a right-to-left reader ends", async () => {
    const accept = await game.waitFor("Accept Button");
    const decline = await game.waitFor("Decline Button");
    assert.ok(accept.rect[0] < decline.rect[0], "Accept left of Decline");
    const shot = await game.screenshot("consent-ar");
    // The Accept button's green, drawn where the hook says it is.
    const [r, g, b] = averageColour(shot, [accept.rect[0] + 10, accept.rect[1] + 5, 30, 10]);
    assert.ok(g > r + 40 && g > b + 40, `Accept is green, not ${[r, g, b]}`);
  });

  it("shows the level choice in Arabic with the balance in the top left corner", async () => {
    await game.tap("Accept Button");
    await game.waitFor("Level Tile");
    assert.equal((await game.find("Title")).text, arabic.level_choice_title);
    const shot = await game.screenshot("level-choice-ar");
    const coin = await game.find("Balance Coin");
    assert.equal(cornerOf(coin.rect, shot), "top left");
    assert.ok(goldShare(shot, coin.rect) > 0.3, `the coin is gold: ${goldShare(shot, coin.rect)}`);
    assert.equal(cornerOf((await game.find("History Button")).rect, shot), "top right", "the history opposite");
  });
});
