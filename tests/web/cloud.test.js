// Accounts in the browser: without a cloud set up the page plays offline
// and says why; with one (the test's loopback cloud), Google sign-in goes
// to Google's page and back to the game's, the coins reach the database
// through the browser's fetch, and a reload keeps the player signed in.
"use strict";

const assert = require("assert/strict");
const fs = require("fs");
const path = require("path");
const {after, before, describe, it} = require("node:test");
const {serve} = require("./static-server");
const {serveCloud} = require("./cloud-server");
const {GamePage, launchBrowser, waitUntil, number, REPO, TEST_SITE} = require("./game-page");

const english = JSON.parse(fs.readFileSync(path.join(REPO, "assets/strings/en.json"), "utf8"));
const storedFile = (game, file) =>
  game.page.evaluate((name) => (FS.analyzePath(name).exists ? FS.readFile(name, {encoding: "utf8"}) : null), file);

describe("accounts in the browser", () => {
  let site;
  let cloud;
  let browser;

  before(async () => {
    site = await serve(TEST_SITE);
    cloud = await serveCloud();
    browser = await launchBrowser();
  });

  after(async () => {
    await browser?.close();
    await cloud?.close();
    await site?.close();
  });

  it("plays offline with no cloud set up, and the sign-in screen says why", async () => {
    const game = await GamePage.open(browser, site.url);
    await game.tap("Accept Button");
    await game.tap("Sign In Button");
    assert.equal(await game.text("Not Set Up Notice"), english.sign_in_not_set_up);
    await game.close();
  });

  describe("with a cloud", () => {
    let game;
    let userId;

    before(async () => {
      const settings = JSON.parse(fs.readFileSync(path.join(REPO, "assets/settings.json"), "utf8"));
      settings.cloud = cloud.settings();
      game = await GamePage.open(browser, site.url, {settings: JSON.stringify(settings)});
    });

    after(async () => {
      if (process.exitCode && game) {
        console.log(game.log.join("\n"));
      }
      await game?.close();
    });

    it("signs in with Google through Google's page and back to the game's", async () => {
      await game.tap("Accept Button");
      await game.tap("Sign In Button");
      await game.waitFor("Google Sign In Button");
      assert.equal(await game.find("Not Set Up Notice"), undefined);
      const back = game.page.waitForURL((url) => url.searchParams.has("code"));
      await game.tap("Google Sign In Button");
      await back;
      await game.waitForGame();
      await waitUntil("the cloud sign-in", () => cloud.log.includes("POST /identitytoolkit.googleapis.com/v1/accounts:signInWithIdp"));
      assert.deepEqual(cloud.log.filter((line) => line.startsWith("GET /google/") || line.startsWith("POST /google/")),
                       ["GET /google/auth", "POST /google/token"]);
      // The code and the verifier were for that one trip.
      assert.equal(new URL(game.page.url()).search, "", "the address keeps no code");
      assert.equal(await game.page.evaluate(() => sessionStorage.length), 0, "no verifier left behind");
      await game.waitFor("Level Tile");
      await game.tap("Sign In Button");
      await game.waitFor("Google Sign Out Button");
      userId = "uid-" + cloud.account.sub;
    });

    it("keeps the session in a file of its own, never in the preferences or the log", async () => {
      const session = JSON.parse(await waitUntil("the kept session", () => storedFile(game, "/pounce/session.json")));
      assert.equal(session.userId, userId);
      assert.ok(session.refreshToken);
      const preferences = await storedFile(game, "/pounce/preferences.json");
      assert.ok(!preferences.includes(session.refreshToken), "the preferences hold no token");
      assert.ok(!game.log.some((line) => line.includes(session.refreshToken)), "the log holds no token");
    });

    it("sends the coins to the database after a play", async () => {
      await game.tap("Close Button");
      await game.tap("Level Tile");
      await game.tap("Play Button");
      await game.waitFor("Points Text");
      await game.catchUntil(2);
      await game.hold("Pause Button");
      await game.hold("Quit Button");
      await game.hold("No Thanks Button");
      await game.hold("Home Button");
      await game.waitFor("Level Tile");
      const balance = await waitUntil("a balance", async () => number(await game.text("Balance Text")));
      await waitUntil("the balance in the database", () => cloud.database.get(`users/${userId}/currency`) === balance);
    });

    it("is still signed in after a reload, without going to Google again", async () => {
      const toGoogle = cloud.log.filter((line) => line.includes("/google/")).length;
      await game.reload();
      await game.waitFor("Level Tile");
      await game.tap("Sign In Button");
      await game.waitFor("Google Sign Out Button");
      assert.equal(cloud.log.filter((line) => line.includes("/google/")).length, toGoogle);
    });

    it("takes no code that comes back with another state than the one this tab sent", async () => {
      const exchanges = () => cloud.log.filter((line) => line === "POST /google/token").length;
      const before = exchanges();
      await game.page.evaluate(() => sessionStorage.setItem("pounce-google-sign-in", JSON.stringify(
        {state: "the tab's own", verifier: "kept", redirectUri: location.origin + location.pathname})));
      await game.page.goto(`${site.url}?code=forged&state=somebody-else's`);
      await game.waitForGame();
      await game.waitFor("Level Tile");
      await waitUntil("the refusal", () => game.log.some((line) => line.includes("not for the sign-in this tab started")));
      assert.equal(exchanges(), before, "the code was never sent to Google");
      assert.equal(new URL(game.page.url()).search, "");
      assert.equal(await game.page.evaluate(() => sessionStorage.length), 0);
    });
  });
});
