// Measures a first visit as a phone would make it: headless Chromium emulating a 2400x1080 landscape
// phone at DPR 3. Throttled (the link to 1.6 Mbit/s down with 150 ms latency, the CPU to a quarter of
// this machine's), with the offline worker kept out (a worker's own fetches are not throttled): the
// time to the first drawn frame and what the loading text said on the way. Then unthrottled, with the
// worker: the bytes the server sent, the requests, and any file fetched twice.
// Usage: node tools/web/first_visit.js URL [RUNS]   (tools/web/test.sh starts a server; so does serve.sh)
'use strict';
const { chromium } = require('playwright-core');

const url = process.argv[2];
const runs = Number(process.argv[3] || 1);

async function sentSince() {
  return (await fetch(new URL('__sent', url))).json();
}

async function visit(browser, throttled) {
  const context = await browser.newContext({
    viewport: { width: 800, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
    serviceWorkers: throttled ? 'block' : 'allow',
  });
  const page = await context.newPage();
  if (throttled) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
    });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  const statuses = [];
  page.on('console', (message) => { if (message.text().startsWith('first frame')) statuses.push(message.text()); });
  await sentSince();
  const begin = Date.now();
  await page.goto(url);
  const texts = new Set();
  let first = null;
  while (Date.now() - begin < 120000) {
    first = await page.evaluate(() => (typeof Module !== "undefined" ? Module.firstFrameAt : undefined)).catch(() => undefined);
    if (first !== undefined && first !== null) break;
    const shown = await page.evaluate(() => {
      const box = document.getElementById('status');
      return box && box.style.display !== 'none' ? box.textContent : '';
    }).catch(() => '');
    if (shown) texts.add(shown.replace(/\d+%/, 'N%'));
    await page.waitForTimeout(200);
  }
  // The offline worker's own fetches after the first frame count too.
  await page.waitForTimeout(8000);
  const sent = await sentSince();
  await context.close();
  const twice = Object.keys(sent.files).filter((name) => sent.counts && sent.counts[name] > 1);
  return { first, bytes: sent.bytes, requests: sent.requests, files: sent.files, counts: sent.counts || {}, twice, texts: [...texts] };
}

async function main() {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
    args: ['--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  try {
    for (let i = 0; i < runs; ++i) {
      const slow = await visit(browser, true);
      console.log(`throttled phone: first frame at ${Math.round(slow.first)} ms, ${slow.bytes} bytes; loading text: ` +
        slow.texts.join(' | '));
      const r = await visit(browser, false);
      console.log(`with the offline worker: ${r.bytes} bytes in ${r.requests} requests` +
        (r.twice.length ? `; fetched more than once: ${r.twice.join(', ')}` : '; no file fetched twice'));
      console.log('  by file: ' + Object.entries(r.files).map(([name, bytes]) =>
        `${name} ${bytes}${r.counts[name] > 1 ? ` (${r.counts[name]} requests)` : ''}`).join(', '));
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => { console.error(error); process.exit(1); });
