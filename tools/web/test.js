// Plays the web build in headless Chromium, by touch only, on a phone-sized landscape screen:
// the title appears, taps open the list, unlock the first crest and open its first stage, the
// stage is played on the on-screen keys, a reload resumes the same cells, and the rest of the
// stage is solved to its clear; touches alone start the sound; a second visit downloads nothing and
// an offline one starts; a move 100 ms before the tab closes is kept; a second tab waits; storage
// cleared under the page is told and saved again. Screenshots of the title, the list and a puzzle
// go to the shots folder at 844x390 and 2400x1080; the figures measured print at the end.
// Usage: node tools/web/test.js URL SHOTS-FOLDER   (tools/web/test.sh starts the server)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');

const url = process.argv[2];
const shots = process.argv[3];
fs.mkdirSync(shots, { recursive: true });

// The alpha of each pixel of a PNG the content tool wrote (rows unfiltered; 8-bit RGBA, or a
// palette of 1 to 8 bits a pixel with its alphas in tRNS).
function readAlpha(file) {
  const png = fs.readFileSync(file);
  let width = 0, bits = 8, type = 6, alphas = null;
  const data = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    const chunk = png.toString('ascii', at + 4, at + 8);
    if (chunk === 'IHDR') {
      width = png.readUInt32BE(at + 8);
      bits = png[at + 16];
      type = png[at + 17];
    }
    if (chunk === 'tRNS') alphas = png.subarray(at + 8, at + 8 + length);
    if (chunk === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = 1 + (type === 3 ? Math.ceil(width * bits / 8) : width * 4);
  return (x, y) => {
    assert.strictEqual(raw[y * stride], 0, 'a filtered row in the atlas');
    if (type !== 3) return raw[y * stride + 1 + x * 4 + 3];
    const byte = raw[y * stride + 1 + Math.floor(x * bits / 8)];
    const index = (byte >> (8 - bits - (x * bits) % 8)) & ((1 << bits) - 1);
    return alphas && index < alphas.length ? alphas[index] : 255;
  };
}

// The first stage to play of the first crest, read from the shipped content: its number and the
// cells its puzzle fills (the picture's, or for an inverted stage the rest), in reading order.
function firstStage() {
  const assets = path.join(__dirname, '..', '..', 'assets');
  const crest = JSON.parse(fs.readFileSync(path.join(assets, 'levels', 'master.json'), 'utf8')).kamonMasters[0];
  const stage = crest.stageKind.findIndex((kind) => kind === 0 || kind === 5);
  const inverted = crest.stageKind[stage] === 5;
  const name = `${crest.kamonName}_${Math.floor(stage / 5) + 1}_${stage % 5 + 1}`;
  const atlas = JSON.parse(fs.readFileSync(path.join(assets, 'kamonDataAtlas', 'KamonData Atlas.json'), 'utf8'));
  const sprite = atlas.sprites.find((s) => s.name === name);
  const alpha = readAlpha(path.join(assets, 'kamonDataAtlas', 'KamonData Atlas.png'));
  const cells = [];
  for (let y = 0; y < 20; ++y) {
    for (let x = 0; x < 20; ++x) {
      if ((alpha(sprite.x + x, sprite.y + y) > 0) !== inverted) cells.push([x, y]);
    }
  }
  return { stage, cells };
}
const kStage = firstStage();

class Game {
  constructor(page, width, height, touch) {
    this.page = page;
    this.touch = touch;
    this.width = width;
    this.height = height;
    this.lines = [];
    page.on('console', (message) => this.lines.push(message.text()));
    page.on('pageerror', (error) => this.lines.push('page error: ' + error.message));
  }

  // The screens but the puzzle show the 1920x1080 reference canvas letterboxed: a point on it in
  // page coordinates.
  point(x, y) {
    const scale = Math.min(this.width / 1920, this.height / 1080);
    return [(this.width - 1920 * scale) / 2 + x * scale, (this.height - 1080 * scale) / 2 + y * scale];
  }

  // A touch on a phone, a mouse click on a desktop browser.
  async tapCanvas(x, y, settle = 700) {
    const [px, py] = this.point(x, y);
    if (this.touch) await this.page.touchscreen.tap(px, py);
    else await this.page.mouse.click(px, py);
    await this.page.waitForTimeout(settle);
  }

  async tap(x, y, settle = 90) {
    await this.page.touchscreen.tap(x, y);
    await this.page.waitForTimeout(settle);
  }

  // Waits until the console has printed `scene: NAME` for the count-th time.
  async scene(name, count = 1, timeout = 30000) {
    const line = 'scene: ' + name;
    const until = Date.now() + timeout;
    while (this.lines.filter((l) => l === line).length < count) {
      const errors = this.lines.filter((l) => l.startsWith('page error'));
      assert.deepStrictEqual(errors, [], 'the page failed');
      assert.ok(Date.now() < until, `no "${line}" (${count}) within ${timeout} ms; console:\n${this.lines.join('\n')}`);
      await this.page.waitForTimeout(50);
    }
  }

  async shot(name) {
    await this.page.screenshot({ path: path.join(shots, name) });
  }
}

async function open(browser, width, height, scale, touch = true, locale = undefined) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch, acceptDownloads: true, locale,
  });
  const page = await context.newPage();
  const game = new Game(page, width, height, touch);
  await page.goto(url);
  await game.scene('TitleScene');
  return { context, game };
}

// Title -> list -> the first crest unlocked for its points -> its map -> its first stage to play.
// The first crest of the collection, whose rows hold a crest more (164 units) for each row's width
// a screen has over 16:9, up to seven, all centred.
function firstCrest(game) {
  const canvasWidth = Math.max(1920, 1080 * game.width / game.height);
  const columns = Math.min(7, 5 + Math.floor((canvasWidth - 1920) / 164));
  return [632 - (columns - 5) * 164 / 2, 238];
}

async function toFirstStage(game) {
  await game.tapCanvas(960, 661, 1200);  // Start
  await game.shot(`list-${game.width}x${game.height}.png`);
  await game.tapCanvas(...firstCrest(game));  // the first crest: the unlock question
  await game.tapCanvas(761, 730, 1500);  // Yes
  await game.tapCanvas(...firstCrest(game));  // the unlocked crest: its map
  await game.scene('StageScene');
  await game.page.waitForTimeout(1500);
  await game.tapCanvas(358 + 90 * (kStage.stage % 5), 127 + 90 * Math.floor(kStage.stage / 5));  // its tile
  await game.scene('PazzleScene');
  await game.page.waitForTimeout(1500);
}

// The puzzle's keys on an 844x390 screen: the cross key on the left, fill and cross on the right.
const kKeys = { Up: [90, 232], Down: [90, 330], Left: [42, 281], Right: [138, 281], Fill: [754, 239] };

class Cursor {
  constructor(game) {
    this.game = game;
    this.x = 0;
    this.y = 0;
  }
  async press(key) {
    await this.game.tap(...kKeys[key]);
  }
  async moveTo(x, y) {
    for (; this.y < y; ++this.y) await this.press('Down');
    for (; this.y > y; --this.y) await this.press('Up');
    for (; this.x < x; ++this.x) await this.press('Right');
    for (; this.x > x; --this.x) await this.press('Left');
  }
  async fill(x, y) {
    await this.moveTo(x, y);
    await this.press('Fill');
  }
}

// The board's pixels (hints and cells) on the 844x390 screen.
async function board(game) {
  return game.page.screenshot({ clip: { x: 262, y: 30, width: 336, height: 336 } });
}

// The teaching card's Skip and the puzzle's clock on the 844x390 screen.
const kSkip = [133, 183];
async function clock(game) {
  return game.page.screenshot({ clip: { x: 50, y: 62, width: 70, height: 32 } });
}

// The page hidden or shown as a browser does it: its visibility changes and it is told.
async function seen(game, visible) {
  await game.page.evaluate((shown) => {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (shown ? 'visible' : 'hidden') });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => !shown });
    document.dispatchEvent(new Event('visibilitychange'));
  }, visible);
  await game.page.waitForTimeout(300);
}

// Whether the game holds its sound (SDL_mixer's channels paused).
async function audioPaused(game) {
  return game.page.evaluate(() => Module.kenmoraSoundHeld === true);
}

// What the server has sent since it was last asked.
// The offline worker's own script is fetched again at each visit to look for an update.
async function sentSince() {
  const sent = await (await fetch(new URL('__sent', url))).json();
  const game = sent.bytes - (sent.files['/sw.js'] || 0);
  const twice = Object.keys(sent.counts || {}).filter((name) => sent.counts[name] > 1);
  const fonts = Object.keys(sent.files).map((name) => /^\/fonts\/(\w+)\./.exec(name)).filter(Boolean).map((m) => m[1]);
  return {
    text: `${sent.requests} requests, ${sent.bytes} bytes (${sent.files['/sw.js'] || 0} of them sw.js)`, game, twice, fonts,
  };
}
// What a first visit may download, as the server sends it (compressed).
const kFirstVisitBytes = 1300000;

// The cursor taken to the grid's top left corner from wherever the stage started it (it stops at the
// edges).
async function homedCursor(game) {
  const cursor = new Cursor(game);
  for (let i = 0; i < 19; ++i) await cursor.press('Up');
  for (let i = 0; i < 19; ++i) await cursor.press('Left');
  return cursor;
}

// A fresh phone on its first stage with one cell filled (the stage's last), the given milliseconds
// ago.
async function oneMove(browser, wait) {
  const { context, game } = await open(browser, 844, 390, 3);
  await toFirstStage(game);
  const cursor = await homedCursor(game);
  await cursor.moveTo(...kStage.cells[kStage.cells.length - 1]);
  await game.page.waitForTimeout(500);
  await cursor.press('Fill');
  await game.page.waitForTimeout(wait);
  return { context, game, cursor };
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    // WebGL on the CPU where there is no GPU.
    args: ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      // as on a phone: sound only after a gesture the browser counts as one
      '--autoplay-policy=user-gesture-required'],
  });
  const figures = [];
  try {
    // A phone held sideways.
    const { context, game } = await open(browser, 844, 390, 3);
    const first = await game.page.evaluate(() => Module.firstFrameAt);
    figures.push(`page load to first drawn frame: ${Math.round(first)} ms`);
    figures.push(`first visit: ${(await sentSince()).text}`);
    await game.page.waitForTimeout(1000);
    await game.shot('title-844x390.png');
    // Touches alone start the sound. Headless Chromium starts it without a gesture, so the test
    // suspends it, after a first touch has used up SDL's own resume on a touch's start (which a
    // phone's browser refuses): only the page's resume on a touch's end can start it again.
    const audio = () => game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    await game.tap(10, 380, 200);
    await game.page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.strictEqual(await audio(), 'suspended');
    await toFirstStage(game);
    assert.strictEqual(await audio(), 'running', 'touches did not start the sound');
    await game.shot('puzzle-844x390.png');

    // Hidden, the game pauses: the clock stands over 10 s and the sound holds; shown, both go on.
    await game.tap(...kSkip, 1500);  // past the teaching, whose clock stands anyway
    const running = await clock(game);
    await game.page.waitForTimeout(1500);
    assert.ok(!running.equals(await clock(game)), 'the clock does not run');
    await seen(game, false);
    const held = await clock(game);
    assert.strictEqual(await audioPaused(game), true, 'the sound plays on while the page is hidden');
    await game.page.waitForTimeout(10000);
    assert.ok(held.equals(await clock(game)), 'the clock ran on while the page was hidden');
    await seen(game, true);
    await game.page.waitForTimeout(1500);
    assert.ok(!held.equals(await clock(game)), 'the clock did not go on when the page was shown');
    assert.strictEqual(await audioPaused(game), false, 'the sound did not go on when the page was shown');
    figures.push('10 s hidden: the clock stood and the sound held');

    // Play: the stage's last three boxes, the cursor left on the last one played (where a resumed
    // puzzle puts it).
    const cursor = await homedCursor(game);
    const played = kStage.cells.slice(-3).reverse();
    for (const [x, y] of played) await cursor.fill(x, y);
    await game.page.waitForTimeout(800);
    const before = await board(game);
    await game.shot('puzzle-played-844x390.png');

    // A reload resumes the stage with the same cells.
    await game.page.reload();
    game.lines.length = 0;
    await game.scene('PazzleScene');
    await game.page.waitForTimeout(2000);
    const after = await board(game);
    await game.shot('puzzle-resumed-844x390.png');
    assert.ok(before.equals(after), 'the resumed board differs from the one played before the reload');

    // The rest of the stage, to its clear, from where the resumed puzzle put the cursor; the
    // flash's frames are timed.
    const done = new Set(played.map(([x, y]) => `${x},${y}`));
    const cells = kStage.cells.filter(([x, y]) => !done.has(`${x},${y}`));
    const last = cells.pop();
    for (const [x, y] of cells) await cursor.fill(x, y);
    await cursor.moveTo(...last);
    await game.page.evaluate(() => { Module.frameTimes = []; });
    await cursor.press('Fill');
    await game.page.waitForTimeout(400);
    await game.shot('clear-844x390.png');
    await game.page.waitForTimeout(600);
    const flash = await game.page.evaluate(() => Module.frameTimes.slice());
    flash.sort((a, b) => a - b);
    figures.push(`clear flash, ${flash.length} frames in 1 s: median ${flash[flash.length >> 1].toFixed(2)} ms, ` +
      `slowest ${flash[flash.length - 1].toFixed(2)} ms`);
    // The finished picture's share button (top right): the page has no share sheet here, so the
    // picture is downloaded. An arrow (nothing during the flash and the fade) puts the keys' focus on
    // the button, which holds the picture; shared, the picture waits; a tap on it goes on to the map.
    for (let i = 0; i < 20; ++i) {
      await game.page.keyboard.press('ArrowRight', { delay: 20 });
      await game.page.waitForTimeout(80);
    }
    const download = game.page.waitForEvent('download', { timeout: 5000 });
    await game.tap(809, 34, 100);
    const picture = await download;
    assert.strictEqual(picture.suggestedFilename(), 'kenmora.png');
    await picture.saveAs(path.join(shots, 'shared-844x390.png'));
    assert.ok(fs.statSync(path.join(shots, 'shared-844x390.png')).size > 1000, 'the shared picture is empty');
    await game.page.waitForTimeout(3000);
    assert.strictEqual(game.lines.filter((l) => l === 'scene: StageScene').length, 0, 'the shared picture did not wait');
    await game.tap(422, 200, 100);
    await game.scene('StageScene', 1, 20000);
    await game.page.waitForTimeout(2500);
    await game.shot('map-cleared-844x390.png');
    await context.close();

    // Installed as an app: the second visit downloads nothing, and the page starts offline.
    {
      await sentSince();
      const { context: app, game: visit } = await open(browser, 844, 390, 3);
      await visit.page.evaluate(() => navigator.serviceWorker.ready);
      await visit.page.waitForTimeout(1500);
      await visit.page.close();
      const firstVisit = await sentSince();
      figures.push(`first visit with the offline copy: ${firstVisit.text}`);
      assert.deepStrictEqual(firstVisit.twice, [], 'the first visit fetched these more than once');
      assert.ok(firstVisit.game <= kFirstVisitBytes, 'the first visit is too big: ' + firstVisit.text);
      const again = await app.newPage();
      const second = new Game(again, 844, 390, true);
      await again.goto(url);
      await second.scene('TitleScene');
      const secondVisit = await sentSince();
      figures.push(`second visit: ${secondVisit.text}`);
      assert.strictEqual(secondVisit.game, 0, 'the second visit downloaded ' + secondVisit.text);
      await again.close();
      await app.setOffline(true);
      const offline = await app.newPage();
      const off = new Game(offline, 844, 390, true);
      await offline.goto(url);
      await off.scene('TitleScene');
      await offline.waitForTimeout(1200);
      await off.shot('offline-844x390.png');
      await app.close();
    }

    // The browser's Back goes one screen back; on the title it asks before the page is left, and
    // Stay stays.
    {
      const { context: back, game } = await open(browser, 844, 390, 3);
      await game.page.waitForTimeout(800);
      const screens = (name) => game.lines.filter((l) => l === 'screen: ' + name).length;
      await game.tapCanvas(960, 661, 1200);  // Start: the collection
      assert.strictEqual(screens('Collection'), 1, 'Start did not open the collection');
      const titles = screens('TitleScene');
      await game.page.goBack();
      await game.page.waitForTimeout(1000);
      assert.ok(game.lines.includes('back: one screen'), 'Back did not reach the game');
      assert.strictEqual(screens('TitleScene'), titles + 1, 'Back did not go back to the title');
      await game.page.waitForTimeout(800);
      await game.tapCanvas(1800, 1000, 300);  // a touch on the paper: Back is kept again
      await game.page.goBack();
      await game.page.waitForSelector('#leave.open', { timeout: 5000 });
      await game.shot('leave-844x390.png');
      await game.page.click('#leave-no');
      await game.page.waitForTimeout(300);
      assert.ok(!(await game.page.$('#leave.open')), 'Stay left the question open');
      assert.ok(game.page.url().startsWith(url), 'the page was left');
      assert.strictEqual(screens('TitleScene'), titles + 1, 'Stay changed the screen');
      figures.push('Back: one screen back, and a question on the title');
      await back.close();
    }

    // A player who reads Japanese fetches the Japanese font with the first visit, and no other
    // language's; the worker keeps it, so the second visit downloads nothing either.
    {
      await sentSince();
      const { context: app, game: visit } = await open(browser, 844, 390, 3, true, 'ja-JP');
      await visit.page.evaluate(() => navigator.serviceWorker.ready);
      await visit.page.waitForTimeout(1500);
      await visit.shot('title-ja-844x390.png');
      await visit.page.close();
      const first = await sentSince();
      figures.push(`first visit in Japanese: ${first.text}`);
      assert.deepStrictEqual(first.fonts, ['ja'], 'the fonts of the first visit in Japanese');
      assert.deepStrictEqual(first.twice, [], 'the first visit in Japanese fetched these more than once');
      assert.ok(first.game <= kFirstVisitBytes, 'the first visit in Japanese is too big: ' + first.text);
      const again = await app.newPage();
      const second = new Game(again, 844, 390, true);
      await again.goto(url);
      await second.scene('TitleScene');
      const secondVisit = await sentSince();
      assert.strictEqual(secondVisit.game, 0, 'the second visit in Japanese downloaded ' + secondVisit.text);
      await app.close();
    }

    // A move is kept when the tab is closed 0, 50 or 100 ms after it, every time; a second tab waits
    // for the first.
    {
      const reference = await oneMove(browser, 2000);  // the cursor on the move: where a resumed stage puts it
      await reference.game.page.waitForTimeout(800);
      const kept = await board(reference.game);
      await reference.context.close();
      let cut = null;
      let back = null;
      for (const wait of [0, 0, 50, 50, 100, 100]) {
        if (cut) await cut.context.close();
        cut = await oneMove(browser, wait);
        await cut.game.page.close();
        const page = await cut.context.newPage();
        back = new Game(page, 844, 390, true);
        await page.goto(url);
        await back.scene('PazzleScene');
        await page.waitForTimeout(2000);
        const resumed = await board(back);
        if (!kept.equals(resumed)) {
          fs.writeFileSync(path.join(shots, 'close-expected.png'), kept);
          fs.writeFileSync(path.join(shots, `close-resumed-${wait}ms.png`), resumed);
        }
        assert.ok(kept.equals(resumed), `the move made ${wait} ms before the tab closed was lost`);
      }
      figures.push('a move 0, 50 and 100 ms before the tab closed: kept in 6 of 6 tries');
      const page = back.page;
      await back.shot('kept-after-close-844x390.png');

      const otherPage = await cut.context.newPage();
      const other = new Game(otherPage, 844, 390, true);
      await otherPage.goto(url);
      await otherPage.waitForTimeout(2500);
      assert.ok(other.lines.some((l) => l.startsWith('tab: ')), 'a second tab did not say the game is open');
      assert.ok(!other.lines.some((l) => l.startsWith('scene: ')), 'a second tab started a second game');
      await other.shot('second-tab-844x390.png');
      await page.close();
      await other.scene('PazzleScene');  // the first has gone: the second plays on

      // Storage cleared while the page is open: the next move is saved into it afresh.
      const cdp = await cut.context.newCDPSession(otherPage);
      await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' });
      await otherPage.waitForTimeout(500);
      const cursor = new Cursor(other);
      await cursor.moveTo(18, 12);
      await cursor.press('Fill');
      await otherPage.waitForTimeout(1500);
      const stored = () => otherPage.evaluate(() => new Promise((resolve) => {
        const request = indexedDB.open('/kenmora');
        request.onsuccess = () => {
          const db = request.result;
          if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve([]); return; }
          const keys = db.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
          keys.onsuccess = () => { db.close(); resolve(keys.result); };
        };
        request.onerror = () => resolve([]);
      }));
      const keys = await stored();
      assert.ok(keys.includes('/kenmora/prefs.sqlite3'),
        'nothing was saved after the storage was cleared: ' + keys + '\n' + other.lines.join('\n'));
      assert.ok(!other.lines.some((l) => l.startsWith('page error')), other.lines.join('\n'));

      // A storage that refuses (full): the band says so, and the save is made once it takes it again.
      await otherPage.evaluate(() => {
        indexedDB.open = () => { throw new DOMException('the storage is full', 'QuotaExceededError'); };
        Object.values(Module.IDBFS.dbs).forEach((db) => db.close());
        Object.keys(Module.IDBFS.dbs).forEach((name) => delete Module.IDBFS.dbs[name]);
      });
      await cursor.moveTo(17, 12);
      await cursor.press('Fill');
      await otherPage.waitForTimeout(1500);
      assert.ok(other.lines.some((l) => l.includes("the browser's storage did not keep the saved game")),
        'a failed save was not told:\n' + other.lines.join('\n'));
      await other.shot('save-failed-844x390.png');
      await otherPage.evaluate(() => { delete indexedDB.open; });
      const until = Date.now() + 10000;
      while (!other.lines.includes('storage: saved again') && Date.now() < until) await otherPage.waitForTimeout(200);
      assert.ok(other.lines.includes('storage: saved again'), 'the failed save was not made again');
      await cut.context.close();
    }

    // A browser without IndexedDB (a private mode): the game starts, from memory, and its band says
    // that it cannot save.
    {
      const context = await browser.newContext({ viewport: { width: 844, height: 390 }, deviceScaleFactor: 3,
        isMobile: true, hasTouch: true });
      await context.addInitScript(() => { Object.defineProperty(window, 'indexedDB', { value: undefined }); });
      const page = await context.newPage();
      const game = new Game(page, 844, 390, true);
      await page.goto(url);
      await game.scene('TitleScene');
      await page.waitForTimeout(1000);
      assert.ok(game.lines.some((l) => l.includes('keeps no saved game')), game.lines.join('\n'));
      assert.ok(game.lines.some((l) => l.includes("the browser's storage did not keep the saved game")),
        'no band:\n' + game.lines.join('\n'));
      await game.shot('no-storage-844x390.png');
      figures.push('no IndexedDB: the game starts and says it cannot save');
      await context.close();
    }

    // A large landscape screen in a desktop browser: the same way to a puzzle by mouse, then a
    // move and a fill by the keyboard change the board.
    const wide = await open(browser, 2400, 1080, 1, false);
    await wide.game.page.waitForTimeout(1000);
    await wide.game.shot('title-2400x1080.png');
    await toFirstStage(wide.game);
    await wide.game.shot('puzzle-2400x1080.png');
    const grid = { x: 760, y: 80, width: 930, height: 930 };
    const untouched = await wide.game.page.screenshot({ clip: grid });
    // Keys held as briefly as a quick player does.
    const press = async (key) => {
      await wide.game.page.keyboard.press(key, { delay: 40 });
      await wide.game.page.waitForTimeout(40);
    };
    for (let i = 0; i < 11; ++i) await press('ArrowDown');
    for (let i = 0; i < 19; ++i) await press('ArrowRight');
    await press('z');
    await wide.game.page.waitForTimeout(800);
    await wide.game.shot('puzzle-keys-2400x1080.png');
    assert.ok(!untouched.equals(await wide.game.page.screenshot({ clip: grid })), 'the keyboard changed nothing');
    await wide.context.close();

    // A damaged store in the browser's storage is set aside and the game starts afresh.
    const damaged = await open(browser, 844, 390, 3);
    await damaged.game.page.evaluate(() => new Promise((resolve) => {
      Module.FS.writeFile('/kenmora/prefs.sqlite3', 'this is not a database, it is a damaged save'.repeat(40));
      Module.FS.syncfs(false, resolve);
    }));
    await damaged.game.page.reload();
    damaged.game.lines.length = 0;
    await damaged.game.scene('TitleScene');
    assert.ok(damaged.game.lines.some((l) => l.includes('moved it aside as prefs.sqlite3.bad-')),
      'the damaged store was not set aside:\n' + damaged.game.lines.join('\n'));
    await damaged.game.page.waitForTimeout(1200);
    await damaged.game.shot('damaged-store-844x390.png');
    const kept = await damaged.game.page.evaluate(() => Module.FS.readdir('/kenmora'));
    assert.ok(kept.some((name) => name.startsWith('prefs.sqlite3.bad-')), 'the damaged file is gone: ' + kept);
    await damaged.context.close();

    // Held upright, the page asks to be turned.
    const upright = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await upright.newPage();
    await page.goto(url);
    await page.waitForTimeout(1500);
    assert.ok(await page.isVisible('#turn'), 'no "turn your phone" notice in portrait');
    await page.screenshot({ path: path.join(shots, 'portrait-390x844.png') });
    await upright.close();
  } finally {
    await browser.close();
  }
  for (const figure of figures) console.log(figure);
  console.log('web test passed; screenshots in ' + shots);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
