#!/usr/bin/env bash
# Runs a command on a session bus of its own with a Secret Service on it
# (GNOME Keyring, its login keyring made and unlocked at once), in a
# throw-away home folder, so that the secret-store tests touch nothing of
# the machine's:
#   tests/support/with-secret-service.sh COMMAND [ARGS...]
set -euo pipefail

home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
export XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- sh -c 'printf %s pounce-test-keyring | gnome-keyring-daemon --unlock --components=secrets > /dev/null &&
    exec "$@"' with-secret-service "$@" 2> >(grep -v "Failed to set fd limit" >&2)
