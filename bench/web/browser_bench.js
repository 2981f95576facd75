// What 30 s of play costs the page's main thread in headless Chromium,
// against build/web/site-baseline (a canvas cleared every animation frame),
// measured in the same run: CDP Performance.getMetrics' TaskDuration (all
// the main thread's work) and ScriptDuration (JavaScript and wasm), each
// the difference over the 30 s. The game is the test build (its hook finds
// the targets; its console as shipped): the consent answered, the first
// level started, a target tapped every two seconds, as a cat would.
//
//   scripts/web.sh --build
//   NODE_PATH=build/web-test/node_modules node bench/web/browser_bench.js [ROUNDS] [SECONDS] [--profile]
//   ... browser_bench.js --quick     CI's short form: one round of 3 s, to show that it runs
//
// Each round measures the baseline, then the game; the ratios printed are
// the medians over the rounds (default 3 rounds of 30 s). --profile also
// samples the game's main thread with Chromium's profiler over each round
// and prints where its script time went, by function (wasm functions have
// names when the game is linked with --profiling-funcs); the last round's
// whole profile is kept in build/web/browser-bench.cpuprofile (DevTools
// opens it).
"use strict";

const fs = require("fs");
const path = require("path");
const {serve} = require("../../tests/web/static-server");
const {GamePage, REPO, TEST_SITE, launchBrowser, waitUntil} = require("../../tests/web/game-page");

const BASELINE = path.join(REPO, "build/web/site-baseline");
const numbers = process.argv.slice(2).filter((argument) => !argument.startsWith("--"));
const QUICK = process.argv.includes("--quick");
const ROUNDS = Number(numbers[0] || (QUICK ? 1 : 3));
const SECONDS = Number(numbers[1] || (QUICK ? 3 : 30));
const PROFILE = process.argv.includes("--profile");
const PROFILE_LINES = 25;
const VIEWPORT = {width: 600, height: 960};

const pause = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function mainThreadSeconds(cdp) {
  const {metrics} = await cdp.send("Performance.getMetrics");
  const value = (name) => metrics.find((metric) => metric.name === name).value;
  return {task: value("TaskDuration"), script: value("ScriptDuration")};
}

// The sampled profile's time by function, self and with what it calls,
// the longest first (a function met twice on one stack counted once).
function profileTable(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const parent = new Map();
  for (const node of profile.nodes) {
    for (const child of node.children || []) {
      parent.set(child, node.id);
    }
  }
  const nameOf = (node) => `${node.callFrame.functionName || "(anonymous)"} ${path.basename(node.callFrame.url || "")}`.trim();
  const self = new Map();
  const total = new Map();
  const add = (map, name, ms) => map.set(name, (map.get(name) || 0) + ms);
  profile.samples.forEach((id, i) => {
    const ms = (profile.timeDeltas[i + 1] ?? 0) / 1000;
    add(self, nameOf(byId.get(id)), ms);
    const seen = new Set();
    for (let at = id; at !== undefined; at = parent.get(at)) {
      const name = nameOf(byId.get(at));
      if (!seen.has(name)) {
        seen.add(name);
        add(total, name, ms);
      }
    }
  });
  const longest = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, PROFILE_LINES);
  const lines = (map) => longest(map).map(([name, ms]) => `  ${ms.toFixed(0).padStart(7)} ms  ${name}`).join("\n");
  return `self:\n${lines(self)}\nwith what it calls:\n${lines(total)}`;
}

// The main thread's work over `seconds`, while `during` runs (if given);
// with `profiled`, the profiler's table of it as well.
async function measure(page, seconds, during, profiled = false) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Performance.enable");
  if (profiled) {
    await cdp.send("Profiler.enable");
    await cdp.send("Profiler.setSamplingInterval", {interval: 200});
    await cdp.send("Profiler.start");
  }
  const before = await mainThreadSeconds(cdp);
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    if (during) {
      await during();
    }
    await pause(2000);
  }
  const after = await mainThreadSeconds(cdp);
  let profile = "";
  if (profiled) {
    const taken = (await cdp.send("Profiler.stop")).profile;
    fs.writeFileSync(path.join(REPO, "build/web/browser-bench.cpuprofile"), JSON.stringify(taken));
    profile = profileTable(taken);
  }
  await cdp.detach();
  return {task: after.task - before.task, script: after.script - before.script, profile};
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
  }, PROFILE);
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
      if (PROFILE) {
        console.log(played.profile);
      }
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
