// Keeps Tovrin for play offline. The cache is named by the page's build: a new build on the host
// brings a new worker, which drops the caches of the builds before it.
const CACHE = 'tovrin-@BUILD@';
const PAGE = './tovrin.html';

// Asked of the host, not of the browser's HTTP cache, which may still hold the build before.
const FILES = [PAGE, './manifest.webmanifest', './icon-192.png', './icon-512.png',
               './icon-maskable-192.png', './icon-maskable-512.png'];

// The page asks for nothing once it stands, so a new worker may take over an open one at once.
self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE)
      .then(cache => cache.addAll(FILES.map(file => new Request(file, {cache: 'no-cache'}))))
      .then(() => self.skipWaiting()));
});

// Only Tovrin's own: another app on the same host keeps its caches.
self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
      .then(names => Promise.all(names.filter(name => name.startsWith('tovrin-') && name !== CACHE)
                                     .map(name => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// The host first, and again past the HTTP cache, so that the next visit shows a new build; the
// kept copy only when the host cannot be reached. A visit to an address not kept, the folder's
// index say, gets the kept page.
self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(fetch(request, {cache: 'no-cache'}).then(response => {
    if (response.ok) {
      const copy = response.clone();
      event.waitUntil(caches.open(CACHE).then(cache => cache.put(request, copy)));
    }
    return response;
  }, () => caches.open(CACHE)
      .then(cache => cache.match(request, {ignoreSearch: true})
          .then(kept => kept || (request.mode === 'navigate' ? cache.match(PAGE) : undefined)))
      .then(kept => kept || Response.error())));
});
