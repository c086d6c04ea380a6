// The page in headless Chromium: it starts (the time to its first frame is reported),
// letterboxes the portrait game, plays by touch (the autopilot plays up to "Go outside",
// then a tap presses it and a press-drag-release walks the player out of the store),
// keeps every save when its tab dies, and a second tab waits for the first.
//
// usage: node browser_test.mjs http://127.0.0.1:PORT/ PAGE_FOLDER
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const [base, folder] = process.argv.slice(2);
const kFirstFrameGoalMs = 2000;
const kWasmGoalBytes = 6 * 1024 * 1024;
const kStages = {JuiceFinished: 3, ShowExit: 4, ShowTree: 5, WaitUntilBridge: 10};
const kBars = [15, 18, 23];  // the bars' colour
// The lit scene at the start of level 1: the open sea behind the island and the sand
// in front of the store, where nothing walks.
const kSea = [62, 158, 206];
const kSand = [233, 211, 147];
// Landscape, so the portrait game has bars on both sides.
const kViewport = {width: 900, height: 800, hasTouch: true, isMobile: false};

const seconds = (s) => new Promise((resolve) => setTimeout(resolve, s * 1000));
const state = (page) => page.evaluate(() => (window.juicestand || {}).state || null);
const statusText = (page) => page.evaluate(() => document.getElementById('status').textContent);
async function until(page, what, test, timeoutSeconds) {
  const end = Date.now() + timeoutSeconds * 1000;
  for (;;) {
    const s = await state(page);
    if (s && test(s)) return s;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}; the page says ${JSON.stringify(s)}`);
    await seconds(0.1);
  }
}
// Saves are flushed to IndexedDB as they are written: wait for the flushes asked for to finish.
const flushed = (page) =>
  page.waitForFunction(() => Module.juicestandStorage.done > 0 && !Module.juicestandStorage.busy, {timeout: 10000});

function near(actual, expected, what) {
  const far = actual.some((v, i) => Math.abs(v - expected[i]) > 3);
  assert.ok(!far, `${what}: ${actual} is not ${expected}`);
}
// The colour at a CSS point of the page, read from the canvas the game drew.
function canvasColour(page, x, y) {
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('canvas');
    const scale = canvas.width / canvas.clientWidth;
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d');
    context.drawImage(canvas, 0, 0);
    return Array.from(context.getImageData(Math.floor(x * scale), Math.floor(y * scale), 1, 1).data.slice(0, 3));
  }, [x, y]);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'juicestand-browser-'));
const browser = await puppeteer.launch({
  executablePath: process.env.JUICESTAND_CHROMIUM || '/usr/bin/chromium',
  headless: 'new',
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-timer-throttling',
         '--disable-renderer-backgrounding', '--disable-backgrounding-occluded-windows'],
});
const problems = [];
async function open(query) {
  const page = await browser.newPage();
  await page.setViewport(kViewport);
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('error', (e) => { if (!/crash/i.test(e.message)) problems.push(e.message); });
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.goto(base + 'index.html' + query);
  return page;
}
try {
  const wasm = fs.statSync(path.join(folder, 'juicestand.wasm')).size;
  console.log(`juicestand.wasm: ${(wasm / 1048576).toFixed(2)} MB (goal <= 6 MB)`);
  assert.ok(wasm <= kWasmGoalBytes, 'the .wasm is larger than its goal');

  const page = await open('?seed=1&autopilotUntilStage=' + kStages.JuiceFinished);
  await page.waitForFunction(() => window.juicestand && window.juicestand.firstFrameMs, {timeout: 20000});
  const firstFrameMs = await page.evaluate(() => window.juicestand.firstFrameMs);
  // Measured, not asserted: a shared machine's load says more here than the page does.
  console.log(`page load to first frame: ${Math.round(firstFrameMs)} ms (goal <= ${kFirstFrameGoalMs} ms)`);

  await page.screenshot({path: path.join(folder, '.test', 'first-frame.png')});
  // The portrait game sits in the middle, bars on either side.
  near(await canvasColour(page, 10, 400), kBars, 'the left bar');
  near(await canvasColour(page, 890, 400), kBars, 'the right bar');
  // The renderer draws the scene in the game area.
  near(await canvasColour(page, 300, 100), kSea, 'the sea');
  near(await canvasColour(page, 300, 230), kSand, 'the sand');
  near(await canvasColour(page, 600, 230), kSand, 'the sand on the right');

  // The autopilot serves the first customer and lets go at "Go outside"; a finger presses it.
  const before = await until(page, '"Go outside" to be pressable', (s) => s.stage === kStages.JuiceFinished && s.goOutside, 90);
  assert.match(await statusText(page), /Level 1 · \d+ coins · go outside/);
  await page.touchscreen.tap(before.goOutside[0], before.goOutside[1]);
  const outside = await until(page, 'the walk-out step', (s) => s.stage === kStages.ShowExit, 10);

  // Press, drag towards the bottom of the screen (the entrance), hold, release.
  const from = {x: 450, y: 500};
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 10; ++i) await page.touchscreen.touchMove(from.x, from.y + 12 * i);
  const walked = await until(page, 'the player to walk out of the store', (s) => s.stage >= kStages.ShowTree, 20);
  await page.touchscreen.touchEnd();
  assert.notDeepEqual(walked.player, outside.player, 'the player did not move');
  await seconds(0.5);
  const kept = await state(page);
  await flushed(page);

  // The tab dies with no chance to write anything more (no hiding, no unloading): the
  // saves flushed as they were written come back in a new one.
  const cdp = await page.createCDPSession();
  // A crashed page answers neither the crash nor its close.
  await Promise.race([cdp.send('Page.crash').catch(() => {}), seconds(1)]);
  await Promise.race([page.close().catch(() => {}), seconds(1)]);
  const again = await open('?seed=1');
  const back = await until(again, 'the game to come back', (s) => s.stage !== undefined, 20);
  console.log(`kept: coins ${kept.coins}, stage ${kept.stage}; after the reload: coins ${back.coins}, stage ${back.stage}`);
  assert.ok(kept.coins > 0, 'the first customer paid nothing');
  assert.equal(back.coins, kept.coins, 'the coins did not come back');
  // A tutorial left between the crate and the upgrades resumes past them, as on the desktop;
  // a save that was lost would start over at the crate.
  assert.equal(kept.stage, kStages.ShowTree);
  assert.equal(back.stage, kStages.WaitUntilBridge, 'the tutorial stage did not come back');
  // A second tab waits for the first one (opened last: a tab opened over another hides it).
  const second = await open('');
  await second.waitForFunction(() => window.juicestand.inAnotherTab === true, {timeout: 10000});
  assert.match(await statusText(second), /open in another tab/);
  await second.close();

  await again.screenshot({path: path.join(folder, '.test', 'last-run.png')});
  assert.deepEqual(problems, [], 'the pages reported errors');
  console.log('browser test passed');
} finally {
  await browser.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
