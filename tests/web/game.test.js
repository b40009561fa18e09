// The browser game in phone emulation (390 x 844 CSS pixels at 3x, touch), in Debian's Chromium
// driven through playwright-core. Serves build-web/site (scripts/web builds it) on 127.0.0.1.
// Screenshots go to build-web/screenshots/, the measured figures to build-web/figures.json.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert");
const { execFileSync, execSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { chromium } = require("playwright-core");
const { serve } = require("../../tools/web-serve.js");
const png = require("./png.js");

const repo = path.resolve(__dirname, "../..");
const site = process.env.CREWHUNT_WEB_SITE || path.join(repo, "build-web/site");
const shots = path.join(repo, "build-web/screenshots");
const nativeBinary = process.env.CREWHUNT_NATIVE || path.join(repo, "build/crewhunt");
const firstFrameGoalMs = Number(process.env.CREWHUNT_WEB_FIRST_FRAME_MS || 1000);
const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const figures = {};

let browser;
let server;
let base;

function startServer() {
  return new Promise((resolve) => serve(site, 0, resolve));
}

function stopServer(s) {
  s.closeAllConnections();
  return new Promise((resolve) => s.close(resolve));
}

before(async () => {
  assert.ok(fs.existsSync(path.join(site, "index.html")), `no site at ${site}: run scripts/web first`);
  server = await startServer();
  base = `http://127.0.0.1:${server.address().port}/`;
  const executablePath = execSync("command -v chromium", { encoding: "utf8" }).trim();
  browser = await chromium.launch({ executablePath, headless: true, args: ["--no-sandbox"] });
  fs.mkdirSync(shots, { recursive: true });
});

after(async () => {
  if (browser) await browser.close();
  if (server) await stopServer(server);
  fs.writeFileSync(path.join(repo, "build-web/figures.json"), JSON.stringify(figures, null, 2) + "\n");
});

// A fresh phone (its own storage) with one page whose console is recorded.
async function openPhone() {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const log = { lines: [], errors: [] };
  page.on("console", (m) => {
    log.lines.push(m.text());
    if (m.type() === "error") log.errors.push(m.text());
  });
  page.on("pageerror", (e) => log.errors.push(String(e)));
  return { context, page, log };
}

async function waitForLine(log, pattern, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const line = log.lines.find((l) => pattern.test(l));
    if (line) return line;
    if (Date.now() > end) throw new Error(`no console line ${pattern} within ${timeout} ms; last lines:\n${log.lines.slice(-15).join("\n")}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

// Milliseconds from the page's start to the end of the game's first frame.
async function firstFrame(page) {
  await page.waitForFunction(() => window.Module && Module.crewhunt && Module.crewhunt.firstFrameAt !== null, null, { timeout: 30000 });
  return page.evaluate(() => Module.crewhunt.firstFrameAt);
}

async function shoot(page, name) {
  const buffer = await page.screenshot({ path: path.join(shots, name) });
  return png.decode(buffer);
}

// Touch events by the DevTools protocol; `points` are the fingers ({ x, y, id }) the event names.
async function touchInput(page) {
  const cdp = await page.context().newCDPSession(page);
  return (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
}

// A finger moved from `from` to `to` in even steps, with a pause after each.
async function slide(page, touch, from, to, steps, pauseMs) {
  for (let i = 1; i <= steps; ++i) {
    await touch("touchMove", [{ ...to, x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps }]);
    await page.waitForTimeout(pauseMs);
  }
}

// A finger kept still at `at`, reported every 100 ms, `times` times.
async function holdStill(page, touch, at, times) {
  for (let i = 0; i < times; ++i) {
    await touch("touchMove", [at]);
    await page.waitForTimeout(100);
  }
}

async function measureFrames(page, seconds) {
  const fps = await page.evaluate(
    (ms) =>
      new Promise((resolve) => {
        let frames = 0;
        const start = performance.now();
        const tick = () => {
          ++frames;
          if (performance.now() - start < ms) requestAnimationFrame(tick);
          else resolve((frames * 1000) / (performance.now() - start));
        };
        requestAnimationFrame(tick);
      }),
    seconds * 1000,
  );
  const times = await page.evaluate((n) => Module.crewhunt.frames.slice(-n), Math.round(seconds * 50));
  times.sort((a, b) => a - b);
  return { fps, gameFrameMedianMs: times[times.length >> 1], gameFrameP95Ms: times[Math.floor(times.length * 0.95)] };
}

// The per-level rows of an autoplay run: level, result, seconds, task bar, kills, sweeps, vents, money.
function rows(lines) {
  return lines.filter((l) => /^\s*\d+\s+(won|lost)\b/.test(l)).map((l) => l.trim().split(/\s+/).join(" "));
}

const tapToPlay = { x: 195, y: 300 };
const aroundPlayer = { x: 0.3, y: 0.3, w: 0.4, h: 0.4 };

// A fresh phone on the page (with `query`), a second after level 1 has loaded.
async function openLevelOne(query = "") {
  const opened = await openPhone();
  await opened.page.goto(base + query);
  await waitForLine(opened.log, /scene Level_1 loaded/);
  await opened.page.waitForTimeout(1000);
  return opened;
}

// The same, with Tap to play tapped and the level running for a moment.
async function startLevelOne() {
  const opened = await openLevelOne();
  await opened.page.touchscreen.tap(tapToPlay.x, tapToPlay.y);
  await waitForLine(opened.log, /level 1 running/, 10000);
  await opened.page.waitForTimeout(1500);
  return opened;
}

const skinsButton = { x: 195, y: 692 };
const soundSwitch = { x: 357, y: 32 };

test("the page loads without console errors and draws its first frame within the goal", { timeout: 120000 }, async (t) => {
  const times = [];
  for (let attempt = 0; attempt < 3; ++attempt) {
    const { context, page, log } = await openPhone();
    const responses = [];
    page.on("response", (r) => responses.push(r));
    await page.goto(base);
    times.push(await firstFrame(page));
    if (attempt === 0) {
      let bytes = 0;
      await page.waitForLoadState("networkidle");
      for (const r of responses) bytes += Number(r.headers()["content-length"] || 0);
      figures.firstVisitBytes = bytes;
      t.diagnostic(`first visit downloaded ${bytes} bytes (${responses.length} files, as sent: gzipped where it could be)`);
      assert.ok(bytes <= 2.5e6, "the first visit downloads more than 2.5 MB");
      const picture = await shoot(page, "first-frame.png");
      assert.ok(png.colourCount(picture) > 8, "the first frame is blank");
      await waitForLine(log, /scene Level_1 loaded/);
      await page.waitForTimeout(1500);
      await shoot(page, "start.png");
    }
    assert.deepStrictEqual(log.errors, [], "console errors");
    await context.close();
    if (Math.min(...times) <= firstFrameGoalMs) break;
  }
  figures.firstFrameMs = Math.min(...times);
  t.diagnostic(`first frame at ${times.map((ms) => ms.toFixed(0)).join(", ")} ms (goal ${firstFrameGoalMs})`);
  assert.ok(figures.firstFrameMs <= firstFrameGoalMs, `first frame at ${figures.firstFrameMs} ms`);
});

test("a tap on Tap to play starts level 1 and a touch drag moves the player", { timeout: 120000 }, async (t) => {
  const { context, page, log } = await startLevelOne();
  const before = await shoot(page, "level.png");
  const touch = await touchInput(page);
  const from = { x: 195, y: 650, id: 1 };
  const to = { x: 130, y: 560, id: 1 };
  await touch("touchStart", [from]);
  await slide(page, touch, from, to, 10, 30);
  await holdStill(page, touch, to, 12);
  await touch("touchEnd", []);
  await page.waitForTimeout(300);
  const afterDrag = await shoot(page, "level-after-drag.png");
  const change = png.difference(before, afterDrag, aroundPlayer);
  t.diagnostic(`mean change around the player: ${change.toFixed(1)} of 255`);
  assert.ok(change > 2, "the player did not move under the drag");
  Object.assign(figures, await measureFrames(page, 3));
  t.diagnostic(`in the level: ${figures.fps.toFixed(1)} fps, game frame median ${figures.gameFrameMedianMs} ms, p95 ${figures.gameFrameP95Ms} ms`);
  assert.deepStrictEqual(log.errors, [], "console errors");
  await context.close();
});

test("a second finger taps the sound switch while the first steers", { timeout: 120000 }, async (t) => {
  const { context, page, log } = await startLevelOne();
  const touch = await touchInput(page);
  // Half a stick's travel to the right: the player walks along the room's long side.
  const steer = (x) => ({ x, y: 650, id: 1 });
  await touch("touchStart", [steer(195)]);
  await slide(page, touch, steer(195), steer(235), 8, 20);
  const saves = await page.evaluate(() => Module.crewhunt.persisted);
  await touch("touchStart", [steer(235), { ...soundSwitch, id: 2 }]);
  await page.waitForTimeout(100);
  await touch("touchEnd", [{ ...soundSwitch, id: 2 }]);  // the protocol lifts the fingers it lists
  await page.waitForFunction((n) => Module.crewhunt.persisted > n, saves, { timeout: 5000 });
  const before = await shoot(page, "two-fingers-before.png");
  await holdStill(page, touch, steer(235), 4);
  const during = await shoot(page, "two-fingers-after.png");
  await touch("touchEnd", [steer(235)]);
  const change = png.difference(before, during, aroundPlayer);
  t.diagnostic(`the switch saved the sound choice; mean change around the player: ${change.toFixed(1)} of 255`);
  assert.ok(change > 2, "the first finger stopped steering");
  assert.deepStrictEqual(log.errors, [], "console errors");
  await context.close();
});

test("the Skins button opens the shop", { timeout: 60000 }, async () => {
  const { context, page, log } = await openLevelOne();
  await page.touchscreen.tap(skinsButton.x, skinsButton.y);
  await waitForLine(log, /scene Skin loaded/, 10000);
  await page.waitForTimeout(1500);
  assert.ok(png.colourCount(await shoot(page, "shop.png")) > 8, "the shop is blank");
  assert.deepStrictEqual(log.errors, [], "console errors");
  await context.close();
});

test("?fps shows the frame-time overlay in the top corner, as --fps does", { timeout: 90000 }, async (t) => {
  const corner = { x: 0, y: 0, w: 0.25, h: 0.025 };
  const shots = [];
  for (const query of ["", "?fps"]) {
    const { context, page, log } = await openLevelOne(query);
    shots.push(await shoot(page, `overlay${query ? "-fps" : ""}.png`));
    assert.deepStrictEqual(log.errors, [], "console errors");
    await context.close();
  }
  const change = png.difference(shots[0], shots[1], corner);
  t.diagnostic(`mean change in the top corner with ?fps: ${change.toFixed(1)} of 255`);
  assert.ok(change > 10, "no overlay text in the corner");
});

test("autoplay wins levels 1 and 2 as the native build does, and a reload shows level 3", { timeout: 240000 }, async () => {
  const dataDir = fs.mkdtempSync(path.join(os.tmpdir(), "crewhunt-native-"));
  const native = execFileSync(nativeBinary, ["--headless", "--autoplay", "--levels", "2", "--seed", "1", "--data-dir", dataDir], {
    encoding: "utf8",
    stdio: ["ignore", "pipe", "ignore"],
  });
  fs.rmSync(dataDir, { recursive: true, force: true });
  const expected = rows(native.split("\n"));
  assert.strictEqual(expected.length, 2, `native rows:\n${native}`);

  const { context, page, log } = await openPhone();
  await page.goto(base + "?autoplay&levels=2&seed=1");
  await waitForLine(log, /level 1 won/, 120000);
  // The win popup is up until the bot goes on to level 2: the picture before the last one taken
  // before that (the last may already show level 2, its line not yet read) shows it.
  const pictures = [];
  while (!log.lines.some((l) => /scene Level_2 loaded/.test(l))) {
    pictures.push(await page.screenshot());
    if (pictures.length > 2) pictures.shift();
    await page.waitForTimeout(250);
  }
  if (pictures.length > 0) fs.writeFileSync(path.join(shots, "win.png"), pictures[0]);
  await waitForLine(log, /^\s*2\s+(won|lost)\b/, 150000);
  assert.deepStrictEqual(rows(log.lines), expected);
  // The save is written back to IndexedDB after each commit; let the last one land.
  await page.waitForFunction(() => Module.crewhunt.persisted > 2, null, { timeout: 10000 });
  await page.waitForTimeout(500);
  log.lines.length = 0;
  await page.goto(base);
  await waitForLine(log, /scene Level_3 loaded/);
  assert.deepStrictEqual(log.errors, [], "console errors");
  await context.close();
});

test("a damaged save in the browser's storage is moved aside and play goes on", { timeout: 60000 }, async () => {
  const { context, page, log } = await openPhone();
  await page.goto(base);
  await waitForLine(log, /scene Level_1 loaded/);
  await page.evaluate(async () => {
    FS.writeFile("/idb/crewhunt/prefs.sqlite", "this is not a database, only words ".repeat(100));
    const before = Module.crewhunt.persisted;
    Module.crewhunt.persist();
    while (Module.crewhunt.persisted === before) await new Promise((r) => setTimeout(r, 20));
  });
  log.lines.length = 0;
  log.errors.length = 0;
  await page.reload();
  await waitForLine(log, /scene Level_1 loaded/);
  assert.ok(log.errors.some((l) => /prefs\.sqlite is damaged.*moved it to/.test(l)), `errors: ${log.errors.join("\n")}`);
  const kept = await page.evaluate(() => FS.readdir("/idb/crewhunt").filter((n) => n.includes(".damaged-")));
  assert.strictEqual(kept.length, 1, "the damaged file is kept aside");
  await context.close();
});

// A copy of the site under another version: what a new release looks like to a browser.
function nextVersion() {
  const html = fs.readFileSync(path.join(site, "index.html"), "utf8");
  const version = /\?v=([0-9a-f]+)/.exec(html)[1];
  const next = fs.mkdtempSync(path.join(os.tmpdir(), "crewhunt-site-"));
  const renamed = version.split("").reverse().join("");
  for (const name of fs.readdirSync(site)) {
    const from = path.join(site, name);
    if (/\.(html|js)$/.test(name) && !name.startsWith("crewhunt.")) {
      fs.writeFileSync(path.join(next, name), fs.readFileSync(from, "utf8").replaceAll(version, renamed));
    } else if (!/\.(html|js)\.gz$/.test(name) || name.startsWith("crewhunt.")) {
      fs.copyFileSync(from, path.join(next, name));
    }
  }
  return { folder: next, from: version, to: renamed };
}

test("a new version served replaces the cached one cleanly", { timeout: 90000 }, async () => {
  const own = await startServer();
  const address = `http://127.0.0.1:${own.address().port}/`;
  const { context, page, log } = await openPhone();
  await page.goto(address);
  await firstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  const next = nextVersion();
  own.setRoot(next.folder);
  log.lines.length = 0;
  await page.reload();
  await waitForLine(log, /scene Level_1 loaded/);
  await page.waitForFunction(
    (to) => caches.keys().then((names) => names.length === 1 && names[0] === "crewhunt-" + to),
    next.to,
    { timeout: 20000, polling: 200 },
  );
  log.lines.length = 0;
  await page.reload();
  await waitForLine(log, /scene Level_1 loaded/);
  const loaded = await page.evaluate(() => performance.getEntriesByType("resource").map((e) => e.name).filter((n) => n.includes("?v=")));
  assert.ok(loaded.length >= 3 && loaded.every((n) => n.includes("?v=" + next.to)), loaded.join("\n"));
  assert.deepStrictEqual(log.errors, [], "console errors");
  await context.close();
  await stopServer(own);
  fs.rmSync(next.folder, { recursive: true, force: true });
});

test("with the network gone after the first visit, a reload still starts the game", { timeout: 60000 }, async () => {
  const own = await startServer();
  const address = `http://127.0.0.1:${own.address().port}/`;
  const { context, page, log } = await openPhone();
  await page.goto(address);
  await firstFrame(page);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await stopServer(own);
  const offline = await fetch(address).then(() => false, () => true);
  assert.ok(offline, "the server still answers");
  log.lines.length = 0;
  await page.reload();
  await firstFrame(page);
  await waitForLine(log, /scene Level_1 loaded/);
  await context.close();
});
