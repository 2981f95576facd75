#!/usr/bin/env bash
# The long form of the cat lock's run test: the real game, offscreen, left
# with a cat's random paws (taps, rests of up to ten seconds anywhere and on
# and around the buttons, swipes, bursts, several pads at once, walks over
# the keyboard) for MINUTES of game time per SEED, in an endless play with
# the cat lock on, then a timed play that ends under the lock with the cat
# on its finish screen for half as long, and once with the lock off.
#   scripts/cat-lock-run.sh [MINUTES] [SEEDS]    (default 8 minutes, seeds 12,29,31,47)
# It fails when the cat ever leaves the play or the finish screen, opens
# anything, answers the owner gate, closes the game with a key, or when the
# points of the play are not its catches; with the lock off the same paws
# must leave. The script player steps fixed frames of 1/60 s as fast as the
# machine goes: the default 32 minutes of play take about five minutes on
# one core. ctest plays two seeds for three minutes each (CatLockRunTest).
set -uo pipefail

minutes="${1:-8}"
seeds="${2:-12,29,31,47}"
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
cmake --preset ci --log-level=WARNING > /dev/null || fail "cmake --preset ci (configure)"
cmake --build --preset ci -j"$jobs" --target pounce e2e_tests || fail "building the game and its e2e tests"

POUNCE_CAT_MINUTES="$minutes" POUNCE_CAT_SEEDS="$seeds" build/ci/tests/e2e_tests --gtest_filter='CatLockRunTest.*' ||
    fail "what did not hold is above"
echo "cat-lock-run.sh: $minutes minutes for each of the seeds $seeds held"
