// One player's road through the real game in Chromium, by touch: the
// consent form, the splash, a play with catches, the pause, the finish and
// the test ad's doubled coins, kept with the owner's history across a
// reload and played again from the service worker's cache with the server
// gone.
"use strict";

const assert = require("assert/strict");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {GamePage, launchBrowser, waitUntil, number, centre, cornerOf, TEST_SITE} = require("./game-page");
const {averageColour, decodePng, goldShare} = require("./png");

describe("the game in Chromium, played by touch", () => {
  let site;
  let browser;
  let game;
  let earned = 0;
  let balance = 0;

  before(async () => {
    site = await serve(TEST_SITE);
    browser = await launchBrowser();
    game = await GamePage.open(browser, site.url);
    // A tap must reach the game as a touch alone: the page counts any
    // mouse press the browser makes up from it.
    await game.page.evaluate(() => {
      window.mousePresses = 0;
      document.addEventListener("mousedown", () => ++window.mousePresses, true);
    });
  });

  after(async () => {
    if (process.exitCode && game) {
      console.log(game.log.join("\n"));
    }
    await browser?.close();
    await site?.close();
  });

  it("asks for consent first, over the splash, and a tap on Accept answers it", async () => {
    const accept = await game.waitFor("Accept Button");
    const shot = await game.screenshot("consent");
    // The form's cream panel around the Accept button.
    const [r, g, b] = averageColour(shot, [accept.rect[0] - 30, accept.rect[1] - 60, 20, 20]);
    assert.ok(r > 220 && g > 210 && b > 180, `the consent panel is cream, not ${[r, g, b]}`);
    await game.tap("Accept Button");
    await game.waitGone("Accept Button");
    // (Headless Chromium lets sound start without a touch, so this shows
    // only that the game's sound runs in the page.)
    assert.equal(await game.page.evaluate(() => Module.SDL2.audioContext.state), "running");
  });

  it("gives the splash way to the level choice", async () => {
    await game.waitFor("Level Tile");
    const shot = await game.screenshot("level-choice");
    const title = await game.find("Title");
    assert.equal(title.text, "Choose a level");
    // The balance sits in the top right corner, its coin drawn where the
    // game says; the owner's history opposite.
    const coin = await game.find("Balance Coin");
    assert.equal(cornerOf(coin.rect, shot), "top right");
    assert.ok(goldShare(shot, coin.rect) > 0.3, `the coin is gold: ${goldShare(shot, coin.rect)}`);
    assert.equal(cornerOf((await game.find("History Button")).rect, shot), "top left");
  });

  it("runs no frame while a screen waits for a tap, wakes for the tap, and runs every frame of a play", async () => {
    const still = (what) => waitUntil(what, async () => (await game.framesDuring(10)).asked === 0);
    await still("the level choice at rest");
    assert.deepEqual(await game.framesDuring(30), {asked: 0, ran: 0}, "the level choice asks for no frame");
    await game.tap("Level Tile");
    await game.waitFor("Close Button");
    await still("the settings pop-up at rest");
    await game.tap("Close Button");
    await game.waitGone("Close Button");
    await still("the level choice at rest again");
    // The splash rested only until its timed wait ended and gave way.
    assert.ok(game.log.some((line) => /A still screen: the game sleeps for [0-9.]+ s or until input/.test(line)),
              "a timed rest, ended by its timer");
  });

  it("starts a play from a tile and the settings' Play, for 30 seconds", async () => {
    await game.tap("Level Tile");
    const slider = await game.waitFor("Duration Slider");
    const [, y] = centre(slider.rect);
    // From a minute (the second of five steps) down to the first, 30 s.
    await game.drag([slider.rect[0] + slider.rect[2] * 0.25, y], [slider.rect[0], y]);
    await waitUntil("30 s shown", async () => /30/.test((await game.find("Duration Value")).text));
    await game.tap("Play Button");
    await game.waitFor("Points Text");
    assert.equal(await game.text("Points Text"), "0");
  });

  it("catches a target where a finger taps it: the points go up", async () => {
    const {asked, ran} = await game.framesDuring(30);
    assert.ok(asked >= 25 && ran >= 25, `a play runs every frame: ${ran} of 30`);
    await game.catchUntil(3);
    assert.ok(number(await game.text("Points Text")) >= 3, "three catches by touch");
    await game.screenshot("gameplay");
    assert.equal(await game.page.evaluate(() => window.mousePresses), 0, "no mouse presses made up from touches");
    // During a play the screen stays awake and the full-screen button is out of a paw's way.
    assert.equal(await game.page.evaluate(() => document.body.classList.contains("playing")), true);
    assert.equal(await game.page.evaluate(() => !!Module.pounceWakeLock.sentinel), true, "the wake lock is held");
    assert.equal(await game.page.locator("#fullscreen").isVisible(), false);
  });

  it("opens the pause and resumes the play, each by a hold: a tap only says how", async () => {
    await game.tap("Pause Button");
    await game.waitFor("Hold Hint");
    assert.equal(await game.find("Resume Button"), undefined, "a tap pauses nothing");
    // (A finger within a tenth of a second of another is a paw's pad: the owner's hold comes later.)
    await game.waitGone("Hold Hint", 5000);
    await game.hold("Pause Button");
    await game.waitFor("Resume Button");
    await game.screenshot("pause");
    await game.hold("Resume Button");
    await game.waitGone("Resume Button");
    await game.waitFor("Points Text");
  });

  it("ends with the finish screen, where the test ad doubles the coins", async () => {
    await game.waitFor("X2 Button", 60000);
    earned = number(await game.text("Earned Coins Text"));
    assert.ok(earned >= 3);
    await game.screenshot("finish");
    await waitUntil("the test ad loaded", async () => {
      await game.hold("X2 Button");
      return game.find("Badge Text");
    });
    await game.screenshot("test-ad");
    await game.page.waitForTimeout(5500); // the countdown before the reward
    await game.tap("Close Button");
    await game.waitFor("Home Button");
    await waitUntil("the doubled coins", async () => number(await game.text("Earned Coins Text")) === 2 * earned);
    await game.screenshot("coins-doubled");
  });

  it("keeps the coins and the owner's history across a reload", async () => {
    await game.hold("Home Button");
    await game.waitFor("Level Tile");
    balance = await waitUntil("the balance counted up", async () => {
      const shown = number(await game.text("Balance Text"));
      return shown === 2 * earned && shown;
    });
    await game.reload();
    await game.waitFor("Level Tile");
    assert.equal(await game.find("Accept Button"), undefined, "the consent answer is kept too");
    await waitUntil("the kept balance", async () => number(await game.text("Balance Text")) === balance);
    await game.tap("History Button");
    await game.waitFor("Row");
    assert.equal(await game.find("Empty Note"), undefined, "the play is in the history");
    assert.ok(!game.log.some((line) => line.includes("play history")), "no history line left out");
    await game.tap("Back Button");
    await game.waitFor("Level Tile");
  });

  it("downloads the picture of the play from the owner's history, and shares it so too where the browser shares no files", async () => {
    await game.tap("History Button");
    await game.tap("Pictures Button");
    await game.waitFor("Save Button");
    for (const button of ["Save Button", "Share Button"]) {
      const downloading = game.page.waitForEvent("download");
      await game.tap(button);
      const download = await downloading;
      assert.match(download.suggestedFilename(), /^pounce-\d{4}-\d\d-\d\d-\d\d-\d\d-mouse\.png$/);
      const picture = decodePng(require("fs").readFileSync(await download.path()));
      assert.equal(picture.width, 1080, "the level's background at its own size");
      assert.equal(picture.height, 1920);
      await waitUntil("the line saying where", async () => /^Downloaded: pounce-/.test((await game.find("Outcome"))?.text ?? ""));
    }
    await game.tap("Close Button");
    await game.tap("Back Button");
    await game.waitFor("Level Tile");
  });

  it("shares the store link through the clipboard, with a note, where the browser has no share sheet", async () => {
    // (Granting these denies every other permission, the wake lock's too: so after the play.)
    await game.context.grantPermissions(["clipboard-read", "clipboard-write"]);
    assert.equal(await game.page.evaluate(() => !!navigator.share), false, "headless Chromium has no Web Share");
    await game.tap("Share Button");
    await waitUntil("the note", () => game.page.locator("#note.shown").isVisible());
    assert.equal(await game.page.locator("#note").textContent(), "Link copied");
    assert.equal(await game.page.evaluate(() => navigator.clipboard.readText()),
                 "https://play.google.com/store/apps/details?id=com.pounce.game");
  });

  it("opens a link in a new tab", async () => {
    // No network here: the policy's host is this test.
    await game.context.route("https://pounce.game/**", (route) => route.fulfill({contentType: "text/html", body: "policy"}));
    const opened = game.context.waitForEvent("page");
    await game.tap("Privacy Policy");
    const tab = await opened;
    await tab.waitForLoadState();
    assert.equal(tab.url(), "https://pounce.game/privacy");
    await tab.close();
    await game.page.bringToFront(); // a hidden page gets no animation frames
  });

  it("plays in a second tab without saving, so the first tab keeps its coins", async () => {
    const second = new GamePage(game.context, await game.context.newPage(), site.url);
    await second.load();
    await second.waitFor("Level Tile");
    assert.equal(number(await second.text("Balance Text")), balance, "the second tab reads the coins");
    assert.ok(second.log.some((line) => line.includes("another tab")), "and says it plays without saving");
    // An answer changed in the second tab stays there.
    await second.tap("Privacy Choices");
    await second.tap("Decline Button");
    await second.waitGone("Decline Button");
    await second.page.close();
    await game.reload();
    await game.waitFor("Level Tile");
    const kept = await game.page.evaluate(() => JSON.parse(new TextDecoder().decode(FS.readFile("/pounce/preferences.json"))));
    assert.equal(kept.consentChoice, "granted", "the first tab's answer stands");
    await waitUntil("the kept balance", async () => number(await game.text("Balance Text")) === balance);
  });

  it("starts from the service worker's cache once the server is gone", async () => {
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await site.close();
    site = undefined;
    await game.reload();
    await game.waitFor("Level Tile");
    await waitUntil("the kept balance", async () => number(await game.text("Balance Text")) === balance);
  });
});
