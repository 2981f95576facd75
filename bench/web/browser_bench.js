// What 30 s of play costs the page's main thread in headless Chromium,
// against build/web/site-baseline (a canvas cleared every animation frame),
// measured in the same run: CDP Performance.getMetrics' TaskDuration (all
// the main thread's work) and ScriptDuration (JavaScript and wasm), each
// the difference over the 30 s. The game is the test build (its hook finds
// the targets; its console as shipped): the consent answered, the first
// level started, a target tapped every two seconds, as a cat would.
//
//   scripts/web.sh --build
//   NODE_PATH=build/web-test/node_modules node bench/web/browser_bench.js [ROUNDS] [SECONDS]
//
// Each round measures the baseline, then the game; the ratios printed are
// the medians over the rounds (default 3 rounds of 30 s).
"use strict";

const path = require("path");
const {serve} = require("../../tests/web/static-server");
const {GamePage, REPO, TEST_SITE, launchBrowser, waitUntil} = require("../../tests/web/game-page");

const BASELINE = path.join(REPO, "build/web/site-baseline");
const ROUNDS = Number(process.argv[2] || 3);
const SECONDS = Number(process.argv[3] || 30);
const VIEWPORT = {width: 600, height: 960};

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function mainThreadSeconds(cdp) {
  const {metrics} = await cdp.send("Performance.getMetrics");
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return {task: value("TaskDuration"), script: value("ScriptDuration")};
}

// The main thread's work over `seconds`, while `during` runs (if given).
async function measure(page, seconds, during) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  const before = await mainThreadSeconds(cdp);
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (during) {
      await during();
    }
    await pause(2000);
  }
  const after = await mainThreadSeconds(cdp);
  await cdp.detach();
  return {task: after.task - before.task, script: after.script - before.script};
}

async function baselineRound(browser, url) {
  const context = await browser.newContext({viewport: VIEWPORT, hasTouch: true, isMobile: true});
  const page = await context.newPage();
  await page.goto(url);
  await waitUntil("the baseline's first frame", () => page.evaluate(() => performance.getEntriesByName("pounce-first-frame").length > 0));
  const cost = await measure(page, SECONDS);
  await context.close();
  return cost;
}

async function gameRound(browser, url) {
  const context = await browser.newContext({viewport: VIEWPORT, hasTouch: true, isMobile: true});
  // The console as the page ships it, not the tests' whole log.
  await context.addInitScript(() => { window.pounceTestShippedConsole = true; });
  const game = new GamePage(context, await context.newPage(), url);
  await game.load();
  await game.tap("Accept Button");
  await game.tap("Level Tile");
  await game.tap("Play Button");
  await game.waitFor("Points Text");
  const cost = await measure(game.page, SECONDS, async () => {
    const {targets} = await game.look();
    if (targets.length > 0) {
      await game.page.touchscreen.tap(targets[0][0], targets[0][1]);
    }
  });
  const points = await game.text("Points Text");
  await game.close();
  return {...cost, points};
}

async function main() {
  const [game, baseline] = await Promise.all([serve(TEST_SITE), serve(BASELINE)]);
  const browser = await launchBrowser();
  const ratios = {task: [], script: []};
  try {
    for (let round = 1; round <= ROUNDS; ++round) {
      const bare = await baselineRound(browser, baseline.url);
      const played = await gameRound(browser, game.url);
      ratios.task.push(played.task / bare.task);
      ratios.script.push(played.script / bare.script);
      console.log(`round ${round}: ${SECONDS} s of play (${played.points} points): TaskDuration ` +
                  `${played.task.toFixed(2)} s against ${bare.task.toFixed(2)} s, ScriptDuration ` +
                  `${played.script.toFixed(2)} s against ${bare.script.toFixed(2)} s`);
    }
  } finally {
    await browser.close();
    await Promise.all([game.close(), baseline.close()]);
  }
  console.log(`median of ${ROUNDS}: TaskDuration ${median(ratios.task).toFixed(2)}x, ` +
              `ScriptDuration ${median(ratios.script).toFixed(2)}x the baseline`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
