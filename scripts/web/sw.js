// Keeps the game's files on the device, so that it plays offline after the first visit.
// scripts/web/offline.mjs writes the build's digest in place of BUILD and its files in place
// of the lists. The page registers this worker as sw.js?variant=threads or ?variant=single,
// after the build of the game it loads, and only that build's files are kept.
//
// Each build has a cache of its own. A new build is fetched whole into a new cache while the
// old one goes on serving. It takes over when a page asks it to, before that page has loaded
// anything but itself (page.js), or once no page of the old build is open: a page never mixes
// the files of two builds. Taking over drops the old build's cache.
'use strict';
const build = 'BUILD';
const shared = SHARED;
const variants = VARIANTS;
const variant = new URL(location.href).searchParams.get('variant') === 'threads' ? 'threads' : 'single';
const cacheName = `dashline-${build}-${variant}`;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // Past the browser's HTTP cache, which may still hold the old build's files.
        const files = shared.concat(variants[variant]);
        try {
            await cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })));
        } catch (error) {
            await caches.delete(cacheName);  // a later visit tries again, from nothing
            throw error;
        }
    })());
});

self.addEventListener('message', (event) => {
    if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('dashline-') && name !== cacheName) await caches.delete(name);
        // The first visit's page, loaded from the network, is served from here on.
        await self.clients.claim();
    })());
});

// The build's own files from its cache (the address's query, the page's options, ignored);
// anything else from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    if (url.origin !== location.origin) return;
    event.respondWith((async () => {
        const cache = await caches.open(cacheName);
        const hit = await cache.match(event.request, { ignoreSearch: true });
        return hit ?? fetch(event.request);
    })());
});
