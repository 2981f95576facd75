#!/usr/bin/env bash
# Fuzzes every reader of outside or stored data for a bounded time.
#   scripts/fuzz.sh [SECONDS]    each target for SECONDS (default 60)
# Builds the fuzz preset (clang's libFuzzer with the address and undefined
# sanitizers), then runs every target fuzz_<name> from its seed corpus
# (fuzz/corpus/<name>/) with the JSON dictionary and its own
# (fuzz/dict/<name>.dict), POUNCE_JOBS (else the core count) at a time.
# New inputs land in build/fuzz/runs/<name>/corpus, never in the repo.
# A crash, a broken promise, a leak or an input slower than 10 s is a
# finding: the script names its file and fails. Keep every finding as a
# regression test: copy the file into fuzz/corpus/<name>/ (the ctest test
# fuzz_replay_<name> replays it in every build), then fix the reader.
set -uo pipefail

seconds="${1:-60}"
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
cmake --preset fuzz > /dev/null || fail "cmake --preset fuzz (configure)"
cmake --build --preset fuzz -j"$jobs" || fail "cmake --build --preset fuzz (compile or link error above)"

runs="$root/build/fuzz/runs"
rm -rf "$runs"
mkdir -p "$runs"
targets=()
for program in "$root"/build/fuzz/fuzz/fuzz_*; do
    [[ -x "$program" ]] && targets+=("$(basename "$program")")
done
[[ ${#targets[@]} -gt 0 ]] || fail "no fuzz target was built"

fuzz_one() {
    local target="$1" name="${1#fuzz_}"
    local out="$runs/$name"
    mkdir -p "$out/corpus"
    cat "$root/fuzz/dict/json.dict" "$root/fuzz/dict/$name.dict" > "$out/dict" 2> /dev/null
    ASAN_OPTIONS="detect_leaks=1" "$root/build/fuzz/fuzz/$target" \
        -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -dict="$out/dict" -artifact_prefix="$out/" \
        "$out/corpus" "$root/fuzz/corpus/$name" > "$out/log" 2>&1
    echo $? > "$out/status"
}
export -f fuzz_one
export root runs seconds

echo "== fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
start=$SECONDS
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one {}'

shopt -s nullglob
findings=0
summary="$runs/summary.txt"
: > "$summary"
for target in "${targets[@]}"; do
    name="${target#fuzz_}"
    out="$runs/$name"
    runs_done="$(grep -o 'stat::number_of_executed_units: [0-9]*' "$out/log" | grep -o '[0-9]*$' || echo 0)"
    found=("$out"/crash-* "$out"/leak-* "$out"/timeout-* "$out"/oom-*)
    status="$(cat "$out/status" 2> /dev/null || echo 1)"
    line="$name: ${runs_done:-0} inputs in $seconds s, exit $status, ${#found[@]} findings"
    echo "$line" | tee -a "$summary"
    if [[ "$status" != 0 || ${#found[@]} -gt 0 ]]; then
        findings=$((findings + 1))
        for file in "${found[@]}"; do
            echo "  finding: $file (keep it: cp it into fuzz/corpus/$name/)"
        done
        tail -n 30 "$out/log"
    fi
done
echo "fuzz.sh: ${#targets[@]} targets in $((SECONDS - start)) s; summary in build/fuzz/runs/summary.txt"
[[ $findings -eq 0 ]] || fail "$findings target(s) found something"
echo "fuzz.sh: no findings"
