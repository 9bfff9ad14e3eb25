#!/bin/sh
# The demo's choice of credential store (scripts/session-keyring.sh): the session's Secret
# Service only where a session bus was there already and its keyring answers unlocked; every
# other case takes the private, throw-away keyring. Each case runs in a throw-away home.
set -u
choice=$(cd "$(dirname "$0")/../../scripts" && pwd)/session-keyring.sh
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# check CASE WANT: runs the choice in this environment; WANT is session or private.
check() {
  if sh "$choice"; then got=session; else got=private; fi
  if [ "$got" = "$2" ]; then echo "ok: $1: $got"; else fail "$1: took the $got keyring, wanted the $2 one"; fi
}

fresh_home() {
  tmp=$(mktemp -d)
  mkdir -p "$tmp/run" "$tmp/data"
  chmod 700 "$tmp/run"
  export HOME="$tmp" XDG_RUNTIME_DIR="$tmp/run" XDG_DATA_HOME="$tmp/data"
  unset DBUS_SESSION_BUS_ADDRESS
}

# A session bus at the user's socket, with its address set.
start_bus() {
  dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" 2>/dev/null &
  bus=$!
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/bus" ] && break; sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
}

# start_keyring UNLOCK-TEXT: the keyring daemon on that bus, unlocked with the text (none: not
# unlocked); returns once it owns its name.
start_keyring() {
  if [ $# -gt 0 ]; then
    printf %s "$1" | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
  else
    gnome-keyring-daemon --foreground --components=secrets </dev/null >/dev/null 2>&1 &
  fi
  keyring=$!
  for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true" && return 0
    sleep 0.1
  done
  echo "FAIL: the keyring daemon did not come up"
  exit 1
}

stop() {
  for pid in "$@"; do kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}

# A display and no session bus: asking would start a bus for the display (where the keyring
# daemon is only activatable, and asks for a new keyring's password): nothing may be asked.
fresh_home
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
DISPLAY=":$(cat "$tmp/display")" check "a display and no session bus" private
[ ! -e "$HOME/.dbus" ] || fail "a session bus was started for the display"
stop $xvfb

# A display and an address of autolaunch: that names no bus: asking on it would start a bus for
# the display as well, so nothing may be asked (a dbus-send of the test's own notes each ask).
fresh_home
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$tmp/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.1; done
[ -s "$tmp/display" ] || { echo "FAIL: Xvfb did not start"; exit 1; }
mkdir "$tmp/bin"
printf '#!/bin/sh\ntouch "%s/asked"\nexec %s "$@"\n' "$tmp" "$(command -v dbus-send)" >"$tmp/bin/dbus-send"
chmod +x "$tmp/bin/dbus-send"
(export DISPLAY=":$(cat "$tmp/display")" DBUS_SESSION_BUS_ADDRESS=autolaunch: PATH="$tmp/bin:$PATH"
 check "a display and an autolaunch: address" private; exit $failures) || failures=$((failures + 1))
[ ! -e "$tmp/asked" ] || fail "the session bus was asked on an autolaunch: address"
stop $xvfb

fresh_home
start_bus
start_keyring
check "a session bus whose Secret Service has no keyring yet" private
stop $keyring $bus

# The keyring is made in a daemon of its own; the next one finds it locked.
fresh_home
start_bus
start_keyring earlier
kill $keyring; wait $keyring 2>/dev/null
[ -e "$XDG_DATA_HOME/keyrings/login.keyring" ] || fail "no keyring was made"
start_keyring
check "a session bus whose keyring is locked" private
stop $keyring $bus

fresh_home
start_bus
start_keyring now
check "a session bus whose keyring is unlocked" session
# The user's bus at its usual socket, with no address in the environment, was there as well.
(unset DBUS_SESSION_BUS_ADDRESS; check "the user's bus socket, no address set, keyring unlocked" session; exit $failures) \
  || failures=$((failures + 1))
stop $keyring $bus

[ "$failures" -eq 0 ]
