// How a play in a page ends when the page goes: a reload during the play or
// on the finish screen (before its choice) keeps the play's coins for the
// next visit, with its place in the history; a second tab says it saves
// nothing, and takes the storage over once the first tab is closed.
"use strict";

const assert = require("assert/strict");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {GamePage, launchBrowser, waitUntil, number, TEST_SITE} = require("./game-page");

// The preferences as the browser keeps them (IDBFS's store of the page's
// folder), not as the page holds them in memory: what a reload finds.
function keptPreferences(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/pounce");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const read = db.transaction("FILE_DATA").objectStore("FILE_DATA").get("/pounce/preferences.json");
      read.onerror = () => reject(read.error);
      read.onsuccess = () => {
        db.close();
        resolve(read.result ? JSON.parse(new TextDecoder().decode(read.result.contents)) : {});
      };
    };
  }));
}

const pendingCoins = (kept) => (kept.pendingPlay ? JSON.parse(kept.pendingPlay).coins : undefined);
const history = (kept) => (kept.playHistory ? JSON.parse(kept.playHistory) : []);

describe("a play in a page that goes", () => {
  let site;
  let browser;
  let game;
  let balance = 0;

  before(async () => {
    site = await serve(TEST_SITE);
    browser = await launchBrowser();
    game = await GamePage.open(browser, site.url);
    await game.tap("Accept Button");
    await game.waitFor("Level Tile");
  });

  after(async () => {
    if (process.exitCode && game) {
      console.log(game.log.join("\n"));
    }
    await browser?.close();
    await site?.close();
  });

  // A play of the first level with a few catches; its points once they are
  // kept by the browser as the play under way.
  async function playAndKeep(catches) {
    await game.tap("Level Tile");
    await game.tap("Play Button");
    await game.waitFor("Points Text");
    await game.catchUntil(catches);
    const points = number(await game.text("Points Text"));
    assert.ok(points >= catches, `${catches} catches by touch`);
    await waitUntil("the play kept", async () => pendingCoins(await keptPreferences(game.page)) === points);
    return points;
  }

  // After a reload, the level choice shows the play's coins in the balance,
  // and the history has the play with them; another reload changes nothing.
  async function creditedOnce(points) {
    balance += points;
    for (let visit = 0; visit < 2; ++visit) {
      await game.reload();
      await game.waitFor("Level Tile");
      await waitUntil("the credited balance", async () => number(await game.text("Balance Text")) === balance);
      const kept = await waitUntil("the credit kept", async () => {
        const now = await keptPreferences(game.page);
        return pendingCoins(now) === undefined && now;
      });
      assert.equal(kept.coins, balance, "the wallet");
      assert.equal(history(kept).at(-1).coins, points, "and the history agree");
    }
    assert.equal(history(await keptPreferences(game.page)).length, balance === points ? 1 : 2);
  }

  it("credits a play the page was reloaded during at the next visit, once", async () => {
    const points = await playAndKeep(2);
    await creditedOnce(points);
    assert.equal(game.log.filter((line) => line.includes(`its ${points} coins are credited now`)).length, 1);
  });

  it("credits a play the page was reloaded on the finish screen of, before its choice", async () => {
    const points = await playAndKeep(2);
    await game.hold("Pause Button");
    await game.hold("Quit Button");
    await game.waitFor("X2 Button"); // the offer waits for an answer
    // The play runs on under the owner gate, and a tap on one of its dots
    // catches a target beneath it: the coins owed are the finish screen's.
    const earned = number(await game.text("Earned Coins Text"));
    assert.ok(earned >= points, "the finish screen has the play's catches");
    assert.equal(history(await keptPreferences(game.page)).length, 1, "no play in the history without its coins");
    await creditedOnce(earned);
  });

  it("says in a second tab that it saves nothing, and takes the storage over once the first tab closes", async () => {
    assert.equal(await game.find("Not Saving Notice"), undefined, "the first tab saves");
    const second = new GamePage(game.context, await game.context.newPage(), site.url);
    await second.load();
    await second.waitFor("Level Tile");
    assert.match((await second.waitFor("Not Saving Notice")).text, /without saving/);

    const startedAgain = second.page.waitForNavigation({timeout: 30000});
    await game.page.close();
    await second.page.bringToFront(); // a hidden page gets no animation frames
    await startedAgain;
    assert.ok(second.log.some((line) => line.includes("this one starts again to keep it")));
    await second.waitForGame();
    await second.waitFor("Level Tile");
    assert.equal(await second.find("Not Saving Notice"), undefined, "it saves now");
    assert.equal(await second.page.evaluate(() => Module.pounceFolder.owned), true);
    await waitUntil("the kept balance", async () => number(await second.text("Balance Text")) === balance);
  });
});
