#!/bin/sh
# Runs a test program inside a private D-Bus session with its own unlocked Secret Service
# (gnome-keyring), in a throw-away home folder, so that the real credential store is used.
set -eu
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/run" "$tmp/.local/share"
chmod 700 "$tmp/run"
export HOME="$tmp" XDG_DATA_HOME="$tmp/.local/share" XDG_RUNTIME_DIR="$tmp/run" LUMORA_SECRET_SERVICE=1
dbus-run-session -- sh -c '
  # The keyring of this session only; its unlock text is a test value.
  printf %s session-keyring | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  "$@"; rc=$?
  kill "$keyring" 2>/dev/null || true
  exit $rc' sh "$@"
