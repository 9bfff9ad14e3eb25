#!/bin/sh
# Runs a command inside a private D-Bus session with its own unlocked Secret Service
# (gnome-keyring), so that the program's credential store works on a machine without a desktop
# session. The keyring lives in a throw-away folder and goes with it; the command keeps its own
# environment apart from the session bus address and, where it has none (a console login as
# root), a runtime folder: the session's own.
set -eu
keyring_home=$(mktemp -d)
trap 'rm -rf "$keyring_home"' EXIT
mkdir -p "$keyring_home/run" "$keyring_home/data"
chmod 700 "$keyring_home/run"
export LUMORA_KEYRING_HOME="$keyring_home"
[ -n "${XDG_RUNTIME_DIR:-}" ] || export XDG_RUNTIME_DIR="$keyring_home/run"
dbus-run-session -- sh -c '
  # The keyring of this session only; its unlock text is a throw-away value.
  printf %s session-keyring | XDG_RUNTIME_DIR="$LUMORA_KEYRING_HOME/run" XDG_DATA_HOME="$LUMORA_KEYRING_HOME/data" \
    gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  keyring=$!
  unset LUMORA_KEYRING_HOME
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && break
    sleep 0.1
  done
  rc=0
  "$@" || rc=$?
  kill "$keyring" 2>/dev/null || true
  exit $rc' sh "$@"
