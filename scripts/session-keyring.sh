#!/bin/sh
# Exits 0 when the session's Secret Service can keep the program's token without asking
# anything: a session bus was already there (never one started for the asking) and the store's
# default keyring exists and is unlocked. Exits 1 otherwise, and the caller uses a private,
# throw-away keyring (scripts/with-keyring.sh).
set -u

# Any session call without a bus address starts a bus for the X display (autolaunch), on which
# the keyring daemon is only activatable: so ask only a bus that is there already (the user's
# bus socket is found, as the program finds it, through XDG_RUNTIME_DIR).
# An address of autolaunch: names no bus either: asking on it starts one the same way.
case "${DBUS_SESSION_BUS_ADDRESS:-}" in
  autolaunch:* | *\;autolaunch:*) exit 1 ;;
esac
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
  [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -S "$XDG_RUNTIME_DIR/bus" ] || exit 1
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
fi

ask() {
  dbus-send --session --print-reply --reply-timeout=5000 --dest=org.freedesktop.secrets "$@" 2>/dev/null
}

# A missing default keyring ("/") makes the daemon ask for a new keyring's password; a locked
# one asks for its unlock password.
collection=$(ask /org/freedesktop/secrets org.freedesktop.Secret.Service.ReadAlias string:default \
  | sed -n 's/^ *object path "\(.*\)"$/\1/p')
[ -n "$collection" ] && [ "$collection" != / ] || exit 1
ask "$collection" org.freedesktop.DBus.Properties.Get \
  string:org.freedesktop.Secret.Collection string:Locked | grep -q 'boolean false'
