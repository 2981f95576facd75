#!/usr/bin/env bash
# Builds the game for the browser and serves the page on this machine:
#   scripts/web.sh           builds, then serves build/web/site on 127.0.0.1
#                            and prints its address (Ctrl-C stops the server)
#   scripts/web.sh --build   builds only
# PORT picks the port (default 8000, or a free one when 8000 is taken).
# The first run builds the browser's libraries too (scripts/web-deps.sh,
# cached afterwards); POUNCE_JOBS caps the compile jobs.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/setup.sh web
bash scripts/web-deps.sh > /dev/null
cmake --preset web --log-level=WARNING > /dev/null
cmake --build --preset web -j"${POUNCE_JOBS:-$(nproc)}"

if [[ "${1:-}" == --build ]]; then
    exit 0
fi

exec python3 - "$root/build/web/site" "${PORT:-8000}" <<'PY'
import functools
import http.server
import sys

folder, port = sys.argv[1], int(sys.argv[2])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=folder)
handler.extensions_map[".wasm"] = "application/wasm"
handler.extensions_map[".webmanifest"] = "application/manifest+json"
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
except OSError:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(f"web.sh: the game is at http://127.0.0.1:{server.server_address[1]}/ (Ctrl-C stops the server)", flush=True)
try:
    server.serve_forever()
except KeyboardInterrupt:
    pass
PY
