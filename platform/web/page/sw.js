// Keeps the game's files so that it starts with no network. Each build has
// its own cache, named by a hash of its files: a new build's worker
// installs beside the old one on the next visit, takes over and deletes
// the old cache.
"use strict";

const BUILD = "@BUILD@";
const FILES = @FILES@;
const CACHE = "pounce-" + BUILD;

self.addEventListener("install", (event) => {
  // "no-cache": ask the server again rather than trust the HTTP cache,
  // which could hold the previous build's files under the same names.
  const requests = FILES.map((file) => new Request(file, {cache: "no-cache"}));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  const old = (name) => name.startsWith("pounce-") && name !== CACHE;
  event.waitUntil(caches.keys()
                      .then((names) => Promise.all(names.filter(old).map((name) => caches.delete(name))))
                      .then(() => self.clients.claim()));
});

// Only the build's own files come from the cache; anything else (the
// cloud's requests) goes to the network as if there were no worker.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") {
    return;
  }
  const url = new URL(event.request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) {
    return;
  }
  const file = url.pathname.slice(scope.pathname.length) || "index.html";
  if (!FILES.includes(file)) {
    return;
  }
  event.respondWith(caches.open(CACHE)
                        .then((cache) => cache.match(file))
                        .then((kept) => kept || fetch(event.request)));
});
