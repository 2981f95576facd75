#!/usr/bin/env bash
# Builds Pounce and runs every test.
#   scripts/test.sh          uses the "ci" preset (optimised, warnings are errors)
#   scripts/test.sh asan     uses the address/undefined-behaviour sanitizer preset
# Any preset from CMakePresets.json that has configure, build and test presets works.
set -uo pipefail

preset="${1:-ci}"
failing_name="test.sh [$preset]"
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"

if [[ "$preset" == asan ]]; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
    export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi

echo "== include layers"
python3 "$root/scripts/check_layers.py" || fail "scripts/check_layers.py (an include that breaks the layers of scripts/layers.txt, above)"

echo "== formatting"
git -C "$root" ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror ||
    fail "clang-format (the files above differ from .clang-format; clang-format -i FILE formats one)"

echo "== configure ($preset)"
cmake --preset "$preset" || fail "cmake --preset $preset (configure)"

echo "== build ($preset)"
cmake --build --preset "$preset" -j"$jobs" || fail "cmake --build --preset $preset (compile or link error above)"

echo "== test ($preset)"
marker="$(mktemp)"
trap 'rm -f "$marker"' EXIT
if ! ctest --preset "$preset" ${POUNCE_JOBS:+-j "$POUNCE_JOBS"}; then
    # ctest writes the names of the tests that failed in this run here (binaryDir is build/<preset>).
    failed_log="$root/build/$preset/Testing/Temporary/LastTestsFailed.log"
    names=""
    if [[ -f "$failed_log" && "$failed_log" -nt "$marker" ]]; then
        names="$(cut -d: -f2- "$failed_log" | paste -sd' ')"
    fi
    fail "ctest --preset $preset${names:+ -- failing tests: $names}"
fi

echo
echo "test.sh [$preset]: All tests passed"
