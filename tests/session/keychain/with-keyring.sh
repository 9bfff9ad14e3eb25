#!/bin/sh
# Runs a test program inside a private D-Bus session with its own unlocked Secret Service
# (gnome-keyring), in a throw-away home folder, so that the real credential store is used.
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" "$tmp/.local/share"
chmod 700 "$tmp/run"
export HOME="$tmp" XDG_DATA_HOME="$tmp/.local/share" XDG_RUNTIME_DIR="$tmp/run" LUMORA_SECRET_SERVICE=1
sh "$(dirname "$0")/../../../scripts/with-keyring.sh" "$@"
