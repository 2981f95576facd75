#!/usr/bin/env bash
# Builds Pounce and starts the game. Arguments are passed on to the game,
# which runs in the folder this was started from (the demo's default
# folder, ./pounce-demo/, lands there).
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$root/scripts/setup.sh"

# The game uses the optimised "ci" build tree; only the game itself is built.
(
    cd "$root"
    cmake --preset ci --log-level=WARNING > /dev/null
    cmake --build --preset ci --target pounce
)

exec "$root/build/ci/app/pounce" "$@"
