// The browser build played in headless Chromium through the DevTools protocol, on a phone's
// screen (915 x 412, touch): the menu, Start, the two thumbs, the preferences across a reload.
//   node test-web.mjs BUILD_DIR DRIVER_DIR
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import { readFileSync, existsSync, mkdirSync, writeFileSync } from 'node:fs';
import { extname, join, normalize } from 'node:path';
import { gzipSync } from 'node:zlib';
import { decodePng } from './png.mjs';

const [buildDir, driverDir] = process.argv.slice(2);
const { chromium } = createRequire(join(driverDir, 'package.json'))('playwright-core');
const shots = join(buildDir, 'test-web');
mkdirSync(shots, { recursive: true });

// Where things are on a 915 x 412 screen. The view is 720 logical pixels high and as wide as
// the screen; the interface is laid out on a 1280 x 720 design and anchored to the screen's
// left edge, its middle or its right edge, so each point is placed the way its element is.
const screen = { width: 915, height: 412 };
const scale = screen.height / 720;
const point = (x, y, fromX) => [Math.round(fromX + x * scale), Math.round(y * scale)];
const left = (x, y) => point(x, y, 0);
const middle = (x, y) => point(x - 640, y, screen.width / 2);
const right = (x, y) => point(x - 1280, y, screen.width);
const at = {
  start: middle(640, 257), aiming: right(1060, 324), language: right(1060, 519),
  russian: right(1146, 587), moveStick: left(185, 545), attack: right(1104, 554),
};
const colours = {
  background: [16, 26, 46], title: [255, 210, 74], startButton: [42, 140, 140],
  hero: [46, 230, 214],
};
const waitLimit = 30000;  // generous: the first load compiles the wasm

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
}

// ---- a static server for the page --------------------------------------------------------
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream' };
const server = createServer((request, response) => {
  const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
  const file = join(buildDir, path === '/' ? 'index.html' : path);
  if (path.includes('..') || !types[extname(file)] || !existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[extname(file)], 'Cache-Control': 'no-store' });
  response.end(readFileSync(file));
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/`;

// ---- the browser ---------------------------------------------------------------------------
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
const context = await browser.newContext({
  viewport: screen, hasTouch: true, isMobile: true, deviceScaleFactor: 1 });
const page = await context.newPage();
const cdp = await context.newCDPSession(page);
const errors = [];
let log = [];
page.on('console', (m) => {
  if (m.type() === 'error') errors.push(m.text());
  log.push(m.text());
});
page.on('pageerror', (e) => errors.push(String(e)));

async function waitFor(what, test) {
  const until = Date.now() + waitLimit;
  while (Date.now() < until) {
    const value = await test();
    if (value) return value;
    await page.waitForTimeout(100);
  }
  throw new Error(`gave up waiting for ${what}`);
}
const logged = (text) => waitFor(`"${text}" in the log`, () => log.some((l) => l.includes(text)));
async function open(url) {
  log = [];
  await page.goto(url);
  await waitFor('the first frames', () => page.evaluate(() => window.Module?.quiverFrameMs !== undefined));
}
async function screenshot(name) {
  const png = await page.screenshot();
  writeFileSync(join(shots, name + '.png'), png);
  return decodePng(png);
}
function count(image, colour, [x0, y0, x1, y1] = [0, 0, image.width, image.height]) {
  let n = 0;
  for (let y = y0; y < y1; y++)
    for (let x = x0; x < x1; x++)
      if (image.at(x, y).every((c, i) => Math.abs(c - colour[i]) <= 6)) n++;
  return n;
}
const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
  type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });

// The hero is the densest 40 x 40 patch of its colour; arrows carry a little of it elsewhere.
function findHero(image) {
  const w = image.width, h = image.height, sums = new Int32Array((w + 1) * (h + 1));
  for (let y = 0; y < h; y++)
    for (let x = 0; x < w; x++) {
      const hit = image.at(x, y).every((c, i) => Math.abs(c - colours.hero[i]) <= 6) ? 1 : 0;
      sums[(y + 1) * (w + 1) + x + 1] = hit + sums[y * (w + 1) + x + 1] +
        sums[(y + 1) * (w + 1) + x] - sums[y * (w + 1) + x];
    }
  const area = (x, y, s) => sums[(y + s) * (w + 1) + x + s] - sums[y * (w + 1) + x + s] -
    sums[(y + s) * (w + 1) + x] + sums[y * (w + 1) + x];
  let best = { n: 0, x: 0, y: 0 };
  for (let y = 0; y + 40 <= h; y += 2)
    for (let x = 0; x + 40 <= w; x += 2) {
      const n = area(x, y, 40);
      if (n > best.n) best = { n, x: x + 20, y: y + 20 };
    }
  best.elsewhere = sums[h * (w + 1) + w] - best.n;
  return best;
}

try {
  // 1. The menu.
  await open(base);
  await logged('scene 0 "MainMenu" loaded');
  const menu = await screenshot('menu');
  check(count(menu, colours.background) > 50000, 'the menu\'s background colour fills the screen');
  check(count(menu, colours.title, [340, 20, 580, 90]) > 1000, 'the title is drawn in its yellow');
  check(count(menu, colours.startButton, [350, 127, 565, 168]) > 5000, 'the Start button is drawn');

  // 2. A touch on Start begins Sand 1.
  await page.touchscreen.tap(...at.start);
  await logged('scene 2 "Sand1" loaded');
  check(true, 'a touch on Start loads Sand 1');
  check(await waitFor('full screen', () => page.evaluate(() => !!document.fullscreenElement))
    .catch(() => false), 'the first touch asks for full screen');
  await page.waitForTimeout(500);
  const before = findHero(await screenshot('sand1'));

  // 3. Two thumbs at once: the move stick pushed right, the attack button held.
  const pushed = [at.moveStick[0] + 55, at.moveStick[1]];
  await touch('touchStart', [at.moveStick, at.attack]);
  let after = before;
  await waitFor('the hero to move and shoot', async () => {
    await touch('touchMove', [pushed, at.attack]);
    after = findHero(await screenshot('sand1-thumbs'));
    return after.x - before.x > 20 && after.elsewhere > 4;
  }).catch(() => {});
  await touch('touchEnd', []);
  check(after.x - before.x > 20, `the hero walks right (x ${before.x} -> ${after.x})`);
  check(after.elsewhere > 4, 'arrows fly while attack is held');

  // 4. The busiest sand arena, the hero circling and shooting: the page's own frame-time
  // figure (engine time per frame, the mean of each second) over ten seconds.
  await open(base + '?scene=5&seed=1');
  await logged('"Sand4" loaded');
  await touch('touchStart', [at.moveStick, at.attack]);
  const samples = [];
  for (let i = 0; i < 40; i++) {
    const angle = i * 0.8;
    await touch('touchMove', [[at.moveStick[0] + 50 * Math.cos(angle),
      at.moveStick[1] + 50 * Math.sin(angle)], at.attack]);
    await page.waitForTimeout(250);
    if (i % 4 === 3) samples.push(await page.evaluate(() => Module.quiverFrameMs));
  }
  await screenshot('sand4');
  await touch('touchEnd', []);
  const mean = samples.reduce((a, b) => a + b, 0) / samples.length;
  console.log(`frame time in Sand 4: mean ${mean.toFixed(2)} ms, worst second ` +
    `${Math.max(...samples).toFixed(2)} ms (60 fps leaves 16.7 ms: ${(16.67 / mean).toFixed(1)}x)`);

  // 5. Preferences: joystick aiming and Russian, kept in the browser across a reload.
  await open(base);
  await logged('scene 0 "MainMenu" loaded');
  await page.touchscreen.tap(...at.aiming);
  await logged('Теперь управление: джойстик');
  await page.touchscreen.tap(...at.language);
  await page.waitForTimeout(300);
  await page.touchscreen.tap(...at.russian);
  // The frame that saves the file also asks for the write to storage: once the file shows
  // both choices, waiting for the storage to settle is enough.
  const prefsFile = '/libsdl/Quiver Studio/quiver/prefs.txt';
  await waitFor('both choices in the preference file', () => page.evaluate((file) => {
    const text = new TextDecoder().decode(FS.readFile(file));
    return /string Language ru/.test(text) && /Control true/.test(text);
  }, prefsFile));
  await waitFor('the browser\'s storage to settle', () => page.evaluate(() => !Module.quiverStorageBusy()));
  await page.reload();
  log = [];
  await waitFor('the first frames', () => page.evaluate(() => window.Module?.quiverFrameMs !== undefined));
  await logged('При запуске джойстик');
  const prefs = await page.evaluate((file) => new TextDecoder().decode(FS.readFile(file)), prefsFile);
  check(/string Language ru/.test(prefs), 'the language is still Russian after a reload');
  check(/Control true/.test(prefs), 'joystick aiming is still chosen after a reload');
  await screenshot('menu-russian');

} catch (e) {
  check(false, e.message);
} finally {
  await browser.close();
  server.close();
}

check(errors.length === 0, 'no error in the browser\'s console' +
  (errors.length ? ':\n  ' + errors.join('\n  ') : ''));
const sizes = ['index.wasm', 'index.data', 'index.js'].map((f) => {
  const bytes = readFileSync(join(buildDir, f));
  return [f, bytes.length, gzipSync(bytes, { level: 9 }).length];
});
const total = sizes.reduce((a, [, , z]) => a + z, 0);
console.log('download: ' + sizes.map(([f, b, z]) => `${f} ${(b / 1e6).toFixed(2)} MB (${(z / 1e6).toFixed(2)} MB gzip)`).join(', ') +
  `; ${(total / 1e6).toFixed(2)} MB compressed in all`);
console.log(`${failures === 0 ? 'web: all checks passed' : `web: ${failures} checks failed`}`);
process.exit(failures === 0 ? 0 : 1);
