#!/usr/bin/env python3
"""Serves a built page folder on 127.0.0.1 as a good static host would:

    serve_site.py SITE_FOLDER PORT

- each file with its type (the wasm as application/wasm, so the browser
  compiles it while it downloads);
- compressed for a client that accepts it: the file's precompressed twin
  beside it (NAME.br, NAME.gz, as the build writes them) when there is one,
  else gzipped on the way for a text type;
- validators (Last-Modified, ETag) and "no-cache", so that a reload or the
  service worker asks again and gets a 304 when nothing changed.

PORT 0, or a port already taken, serves on a free one. The first line on
stdout is the address; each answer is logged on stderr with the bytes sent.
"""

import email.utils
import gzip
import http.server
import sys
import urllib.parse
from pathlib import Path

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".wasm": "application/wasm",
    ".data": "application/octet-stream",
    ".png": "image/png",
    ".svg": "image/svg+xml",
}
COMPRESSIBLE = {".html", ".js", ".json", ".webmanifest", ".wasm", ".data", ".svg"}
# Preferred first: brotli packs the wasm and the data a fifth smaller than gzip.
TWINS = [("br", ".br"), ("gzip", ".gz")]


def accepted_encodings(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    accepted = set()
    for part in (header or "").split(","):
        name, _, parameters = part.strip().partition(";")
        quality = parameters.strip()
        if quality.startswith("q="):
            try:
                if float(quality[2:]) == 0:
                    continue
            except ValueError:
                continue
        if name:
            accepted.add(name.strip().lower())
    return accepted


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = "PounceSite"
    protocol_version = "HTTP/1.1"

    def do_GET(self):
        self.answer(send_body=True)

    def do_HEAD(self):
        self.answer(send_body=False)

    def answer(self, send_body):
        self.sent = 0
        file = self.resolve()
        if file is None:
            self.send_error(404)
            return
        stat = file.stat()
        tag = '"%x-%x"' % (stat.st_mtime_ns, stat.st_size)
        vary_by_encoding = file.suffix in COMPRESSIBLE
        if self.headers.get("If-None-Match") == tag:
            self.send_response(304)
            self.common_headers(tag, stat, vary_by_encoding)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        body, encoding = self.body_for(file)
        self.sent = len(body) if send_body else 0
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(file.suffix, "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.common_headers(tag, stat, vary_by_encoding)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        if send_body:
            self.wfile.write(body)

    def common_headers(self, tag, stat, vary_by_encoding):
        self.send_header("ETag", tag)
        self.send_header("Last-Modified", email.utils.formatdate(stat.st_mtime, usegmt=True))
        self.send_header("Cache-Control", "no-cache")
        if vary_by_encoding:
            self.send_header("Vary", "Accept-Encoding")

    # The file a path names inside the site, or None: no way out of the
    # folder, no hidden files, and the precompressed twins are not pages.
    def resolve(self):
        path = urllib.parse.unquote(self.path.split("?", 1)[0].split("#", 1)[0])
        parts = [part for part in path.split("/") if part]
        if any(part.startswith(".") or "\\" in part for part in parts):
            return None
        file = self.server.site.joinpath(*parts) if parts else self.server.site
        if file.is_dir():
            file = file / "index.html"
        try:
            file = file.resolve(strict=True)
        except OSError:
            return None
        if self.server.site not in file.parents or not file.is_file():
            return None
        if any(file.name.endswith(suffix) for _, suffix in TWINS):
            return None
        return file

    def body_for(self, file):
        accepted = accepted_encodings(self.headers.get("Accept-Encoding"))
        if file.suffix in COMPRESSIBLE:
            for encoding, suffix in TWINS:
                twin = file.with_name(file.name + suffix)
                if encoding in accepted and twin.is_file() and twin.stat().st_mtime_ns >= file.stat().st_mtime_ns:
                    return twin.read_bytes(), encoding
            if "gzip" in accepted:
                return gzip.compress(file.read_bytes(), compresslevel=6), "gzip"
        return file.read_bytes(), None

    # Logged as the answer starts, with the bytes its body will take.
    def log_request(self, code="-", size="-"):
        self.log_message('"%s" %s %s', self.requestline, code, getattr(self, "sent", 0))


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def __init__(self, site, port):
        self.site = site
        try:
            super().__init__(("127.0.0.1", port), SiteHandler)
        except OSError:
            super().__init__(("127.0.0.1", 0), SiteHandler)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    site = Path(sys.argv[1]).resolve()
    if not (site / "index.html").is_file():
        sys.exit(f"serve_site.py: no page in {site} (build it first: scripts/web.sh --build)")
    server = SiteServer(site, int(sys.argv[2]))
    print(f"web.sh: the game is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops the server)",
          flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()


if __name__ == "__main__":
    main()
