#!/usr/bin/env bash
# Builds Pounce and starts the game. Arguments are passed on to the game,
# which runs in the folder this was started from (the demo's default
# folder, ./pounce-demo/, lands there).
set -euo pipefail

source "$(dirname "${BASH_SOURCE[0]}")/preamble.sh"
# The game uses the optimised "ci" build tree; only the game itself is built.
build_game

cd "$started_in"
exec "$root/build/ci/app/pounce" "$@"
