# Sourced first by the commands of this folder:
#   source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
# Sets $root (the project root, made the working folder; the folder the
# command was started from stays in $started_in) and $jobs (the compile and
# test jobs: POUNCE_JOBS, else the core count); defines fail MESSAGE, which
# prints "NAME: FAILED: MESSAGE" (NAME is $failing_name when the command
# set it before, else the command's file name; not an argument, since a
# sourced file without arguments sees the command's own)
# and exits 1, and build_game, which builds the game alone in the "ci" build
# tree; then installs any missing Debian packages (scripts/setup.sh).

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
started_in="$PWD"
# POUNCE_JOBS caps the compile and test jobs (several builds sharing one machine).
jobs="${POUNCE_JOBS:-$(nproc)}"
failing_name="${failing_name:-$(basename "$0")}"
cd "$root"

fail() {
    echo
    echo "$failing_name: FAILED: $*"
    exit 1
}

build_game() {
    cmake --preset ci --log-level=WARNING > /dev/null || fail "cmake --preset ci (configure)"
    cmake --build --preset ci -j"$jobs" --target pounce || fail "building the game"
}

bash "$root/scripts/setup.sh" || fail "scripts/setup.sh (installing Debian packages)"
