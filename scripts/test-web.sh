#!/usr/bin/env bash
# Builds the browser build and runs its tests in Debian's Chromium
# (headless, driven by playwright-core): tests/web/*.test.js. The download
# size and the first frame's time land in build/web/web-metrics.json. Then
# the browser benchmark's short form, so that it cannot stop running unseen.
set -uo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

fail() {
    echo
    echo "test-web.sh: FAILED: $*"
    exit 1
}

echo "== build (web)"
bash scripts/web.sh --build || fail "scripts/web.sh --build (set-up, libraries or compile error above)"
echo "== test (web)"
NODE_PATH="$root/build/web-test/node_modules" node --test --test-concurrency=1 tests/web/ ||
    fail "the browser tests (tests/web)"
echo "== benchmark (web, short form)"
NODE_PATH="$root/build/web-test/node_modules" node bench/web/browser_bench.js --quick ||
    fail "the browser benchmark's short form (bench/web/browser_bench.js --quick)"

echo
echo "test-web.sh: All browser tests passed"
