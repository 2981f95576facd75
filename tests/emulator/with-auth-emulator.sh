#!/usr/bin/env bash
# Runs a command while the Firebase Authentication emulator serves on
# 127.0.0.1, as the cloud clients' tests need:
#   tests/emulator/with-auth-emulator.sh FIREBASE COMMAND [ARGS...]
# FIREBASE is the firebase-tools command that scripts/setup.sh installs
# (build/node/node_modules/.bin/firebase). The command finds the emulator in
# FIREBASE_AUTH_EMULATOR_HOST. The emulator needs no network and no Java.
#
# Every run takes ports of its own (firebase.json here, with the ports
# replaced by free ones), so that two runs at once do not meet.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
firebase="${1:?usage: with-auth-emulator.sh FIREBASE COMMAND [ARGS...]}"
shift
if [[ ! -x "$firebase" ]]; then
    echo "with-auth-emulator: $firebase is missing: scripts/setup.sh installs it" >&2
    exit 1
fi
# Both run from a folder of this run's own.
firebase="$(realpath "$firebase")"
if [[ "$1" == */* ]]; then
    set -- "$(realpath "$1")" "${@:2}"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
command_line="$(printf '%q ' "$@")"

for attempt in 1 2 3; do
    # Free ports for the emulator and its hub and logging services.
    python3 - "$here/firebase.json" "$work/firebase.json" <<'PY'
import json, socket, sys
config = json.load(open(sys.argv[1]))
sockets = []
for name in ("auth", "hub", "logging"):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    sockets.append(s)
    config["emulators"][name]["port"] = s.getsockname()[1]
json.dump(config, open(sys.argv[2], "w"), indent=2)
PY
    rm -f "$work/started"
    # The firebase tool keeps its own settings and its debug log in the
    # working folder and XDG_CONFIG_HOME: both are this run's.
    (cd "$work" && XDG_CONFIG_HOME="$work/config" "$firebase" emulators:exec --only auth --project demo-test \
        --config "$work/firebase.json" "touch '$work/started' && $command_line")
    status=$?
    if [[ -e "$work/started" ]]; then
        exit "$status"
    fi
    echo "with-auth-emulator: the emulator did not start (attempt $attempt)" >&2
done
exit 1
