#!/usr/bin/env bash
# Runs the benchmarks of bench/README.md's table one after the other, in one
# run, so that their figures are taken side by side on the same machine:
#   scripts/bench.sh            every row, full length (about six minutes)
#   scripts/bench.sh --quick    the short form CI runs (a few iterations each)
# Builds the benchmarks first (the ci preset, and the browser build for the
# browser's row); each benchmark prints its own figures, ratios against a
# baseline measured in the same run.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
quick=()
if [[ "${1:-}" == --quick ]]; then
    quick=(--quick)
fi

cmake --preset ci >/dev/null
cmake --build --preset ci -j"${POUNCE_JOBS:-3}" --target runtime_bench startup_bench engine_bench sdl_bench >/dev/null
POUNCE_JOBS="${POUNCE_JOBS:-3}" bash scripts/web.sh --build >/dev/null
bench="$root/build/ci/bench"

row() {
    echo
    echo "== $1"
    shift
    echo "\$ ${*#"$root/"}"
    "$@"
}

row "processor time per presented frame in play; processor time while a still screen shows" \
    "$bench/runtime_bench" "${quick[@]}"
row "allocations per frame in play, the log as shipped (pounce.log)" "$bench/engine_bench" --allocations
row "start-up to the first frame; the demo's peak memory" "$bench/startup_bench" "${quick[@]}"
row "the frame step against the hand-written loop" "$bench/engine_bench" "${quick[@]}"
row "a gameplay frame drawn by the backend against raw SDL calls" \
    "$bench/sdl_bench" --benchmark_filter=GameplayFrame "${quick[@]}"
row "the browser: 30 s of play against a page clearing its canvas" \
    env NODE_PATH="$root/build/web-test/node_modules" node "$root/bench/web/browser_bench.js" "${quick[@]}"
echo
echo "bench.sh: every benchmark ran"
