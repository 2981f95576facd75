#!/usr/bin/env bash
# The soak: the whole game, headless, played for hours of game time as fast
# as the machine goes, under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/soak.sh [HOURS] [SEED]    (default 2 hours, seed 1)
#
# A player goes through the screens as they show (levels of every length and
# number of targets, pauses, resumes and quits, the x2 offer watched, closed
# early or declined, play again or home, which loads the scene anew, the
# consent form, sign-in and out with Google and Apple, account removals)
# while a cat paws at the field with up to four paws. The account services
# are fakes that answer well, badly or a minute late, now and then from
# another thread. The same seed plays the same session.
#
# It fails on any of these:
# - a leak: LeakSanitizer, once the session is gone;
# - a pool holding more objects than its capacity or the largest population
#   a play asked for (counted every second);
# - memory or world not flat: at every rest (the level choice with nothing
#   under way) the objects, components, routines, tweens, event handlers and
#   main-thread work are counted, with the resident memory and the live
#   heap; the largest of the session's second half may exceed the first's
#   by 2 % or 3 (the counts), 5 % or 2 MiB (the heap), 10 % or 16 MiB
#   (resident); the
#   peaks of the second half may exceed the first's by as much for memory,
#   and the counts reach twice the first's or 20 more (a play of ten
#   catchables or of one);
# - a wallet that differs from the coins the finishes credited, a finish
#   screen that shows other coins than the catches earned, an error line the
#   session did not cause on purpose, or (in an hour or more) a length of
#   play that never came up.
#
# It prints the figures of the session (plays, finishes, ads, paws, sign-ins,
# services, coins, the census of each half, the pools). Two hours take about
# four minutes on one core; ctest plays six minutes of them (soak_short,
# about 9 s) in every build. The figures of the last run are in
# docs/SECURITY.md.
set -uo pipefail

hours="${1:-2}"
seed="${2:-1}"
source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
cmake --preset asan > /dev/null || fail "cmake --preset asan (configure)"
cmake --build --preset asan -j"$jobs" --target soak || fail "building the soak"

export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
build/asan/tests/soak --hours "$hours" --seed "$seed" || fail "what did not hold is above"
