#!/usr/bin/env bash
# Starts the application against the local stand-in service (fresh Debian 12, as root):
# installs what is needed, builds, makes test certificates and secrets, runs the stand-in on
# free ports of 127.0.0.1 and opens the program with preferences of this build folder's own (so
# that demos of two build folders can run side by side).
# Without an unlocked Secret Service on a session bus that was already running, the program runs
# in a private session with a throw-away unlocked keyring (scripts/with-keyring.sh). Without a
# display it runs under a virtual X server and leaves a screenshot in build/demo-screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build

bash "$root/scripts/deps.sh"
# Only the program: the tests are built by scripts/test.sh.
LUMORA_TARGETS=lumora bash "$root/scripts/build.sh" "$build"

certs=$build/demo-certs
bash "$root/sandbox/make_certs.sh" "$certs"

out=$(mktemp)
source "$root/scripts/standin-app.sh"
trap 'kill "${standin:-}" 2>/dev/null || true; rm -f "$out"' EXIT
start_standin demo "$certs" "$out"
echo "demo: stand-in on https://127.0.0.1:$port (control http://127.0.0.1:$control, maps http://127.0.0.1:$maps)"
write_app_settings "$build" "$certs"

# The login keeps the access token in the desktop's credential store: use the session's Secret
# Service where it can keep it without asking, else a private one.
keyring=()
if ! sh "$root/scripts/session-keyring.sh"; then
  echo "demo: no unlocked Secret Service on a running session bus; using a private session with a throw-away keyring"
  keyring=(sh "$root/scripts/with-keyring.sh")
fi

# The program keeps the officer's office in its per-user preferences, enciphered with this
# demo's secrets: a store of this build folder's own keeps a demo of another build folder, with
# secrets of its own, from overwriting it under the running window.
export XDG_CONFIG_HOME=$build/demo-preferences
mkdir -p "$XDG_CONFIG_HOME"

cd "$build/src"
if [ -n "${DISPLAY:-}" ]; then
  "${keyring[@]}" ./lumora
else
  shot=$build/demo-screenshot.png
  rm -f "$shot"
  "${keyring[@]}" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    ./lumora & app=$!
    sleep 5
    import -window root "$1"
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true' demo "$shot"
  if [ -s "$shot" ]; then
    echo "demo: no display; screenshot in $shot"
  else
    echo "demo: no screenshot was taken" >&2
    exit 1
  fi
fi
