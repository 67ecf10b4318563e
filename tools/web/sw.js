// Keeps the game's files in the browser after the first visit, so the page starts offline and a
// later visit downloads nothing. tools/web/build.sh stamps the build's version into the cache's
// name: a new build's worker fetches the new files once and drops the old ones.
'use strict';
const CACHE = 'kenmora-@VERSION@';
const FILES = ['./', 'index.html', 'kenmora.js', 'kenmora.wasm', 'kenmora.data', 'manifest.webmanifest',
  'icons/kenmora-192.png', 'icons/kenmora-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('kenmora-') && name !== CACHE)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The game's own files from the cache; anything else (and a file the cache lacks) from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((kept) => kept || fetch(request))));
});
