// Keeps the game's files in the browser after the first visit, so the page starts offline and a
// later visit downloads nothing. tools/web/build.sh stamps the build's version into the cache's
// name and writes in the files' names, which change with what they hold: a new build's worker
// keeps the new files and drops the old ones.
'use strict';
const CACHE = 'kenmora-@VERSION@';
const FILES = ['./', @FILES@'manifest.webmanifest', 'icons/kenmora-192.png'];
// The languages' fonts: each kept when a page that shows its language asks for it.
const FONTS = [@FONTS@];

// Each file is taken from what the page has just fetched (the browser's own cache) where it is
// there, so a first visit fetches nothing twice; only what the page did not fetch comes from the
// network.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(FILES.map((file) =>
    fetch(file, { cache: 'force-cache' }).then((response) => {
      if (!response.ok) throw new Error(file + ': ' + response.status);
      return cache.put(file, response);
    })))).then(() => self.skipWaiting()));
});

// A page asks to keep its player's font, which it has just fetched (so it comes from the browser's
// cache here too).
self.addEventListener('message', (event) => {
  const file = event.data && event.data.keep;
  if (!FONTS.includes(file)) return;
  event.waitUntil(caches.open(CACHE).then((cache) => cache.match(file).then((kept) => kept ||
    fetch(file, { cache: 'force-cache' }).then((response) => {
      if (response.ok) return cache.put(file, response);
    }))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('kenmora-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache (the page for any address of it); anything else, and a file
// the cache lacks, from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true })
      .then((kept) => kept || (request.mode === 'navigate' ? cache.match('./') : undefined))
      .then((kept) => kept || fetch(request))));
});
