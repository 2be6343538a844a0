// Keeps the game's files on the device, so that it plays offline after the first visit. Each
// build has a cache of its own, named after the build (scripts/web.sh writes its digest in
// place of BUILD): a new build is fetched whole into a new cache, and only then takes over and
// drops the old one, so a page never mixes the files of two builds.
'use strict';
const build = 'BUILD';
const cacheName = 'dashline-' + build;
const files = FILES;

self.addEventListener('install', (event) => {
    event.waitUntil((async () => {
        const cache = await caches.open(cacheName);
        // Past the browser's HTTP cache, which may still hold the old build's files.
        await cache.addAll(files.map((f) => new Request(f, { cache: 'reload' })));
        await self.skipWaiting();
    })());
});

self.addEventListener('activate', (event) => {
    event.waitUntil((async () => {
        for (const name of await caches.keys())
            if (name.startsWith('dashline-') && name !== cacheName) await caches.delete(name);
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
