// A static file server on 127.0.0.1 for the browser test: serves one
// folder, as any static web host would, on a free port.
"use strict";

const fs = require("fs");
const http = require("http");
const path = require("path");

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".png": "image/png",
};

// Starts serving `folder`; resolves to {url, close(), requests}, where
// requests lists the paths asked for, in order.
function serve(folder) {
  const requests = [];
  const server = http.createServer((request, response) => {
    const file = decodeURIComponent(new URL(request.url, "http://localhost").pathname);
    requests.push(file);
    const full = path.join(folder, file.endsWith("/") ? file + "index.html" : file);
    if (!full.startsWith(path.resolve(folder) + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(full, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, {
        "Content-Type": TYPES[path.extname(full)] || "application/octet-stream",
        "Cache-Control": "no-cache",
      });
      response.end(body);
    });
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        requests,
        // Stops at once: open connections are cut, as when a host goes away.
        close: () => new Promise((done) => {
          server.closeAllConnections();
          server.close(done);
        }),
      });
    });
  });
}

module.exports = {serve};
