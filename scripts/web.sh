#!/usr/bin/env bash
# Builds the game for the browser and serves the page on this machine:
#   scripts/web.sh           builds, then serves build/web/site on 127.0.0.1
#                            and prints its address (Ctrl-C stops the server)
#   scripts/web.sh --build   builds only
# PORT picks the port (default 8000, or a free one when 8000 is taken or
# PORT is 0); the server is platform/web/tools/serve_site.py.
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

exec python3 platform/web/tools/serve_site.py "$root/build/web/site" "${PORT:-8000}"
