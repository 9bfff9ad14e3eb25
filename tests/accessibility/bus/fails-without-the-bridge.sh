#!/bin/sh
# The screen-reader session run fails, with its reason, where nothing could be heard: under the
# wrapper with its bus launcher gone, and the test program told the bridge is required (as the
# wrapper tells it) where none can come up (offscreen), with a wait of 1 s.
# Usage: fails-without-the-bridge.sh <test program>
set -u
here=$(dirname "$0")
program=$1
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0
# expect <case> <reason (grep pattern)> <command...>: the command ends with an error and says why.
expect() {
  name=$1 reason=$2
  shift 2
  if "$@" >"$out" 2>&1; then
    echo "FAILED: $name: the run ended with 0"
  elif ! grep -q "$reason" "$out"; then
    echo "FAILED: $name: the run failed without saying \"$reason\""
  else
    echo "ok: $name"
    return
  fi
  failed=1
  grep -v XDG_RUNTIME_DIR "$out" | tail -n 20
}
expect "the bus launcher missing" "launcher .* ended before the bus came up" \
  env LUMORA_ACCESSIBILITY_BUS_LAUNCHER=/nonexistent/at-spi-bus-launcher sh "$here/with-accessibility-bus.sh" "$program"
expect "the bridge required where none comes up" "bridge did not come up within 1 s" \
  env QT_QPA_PLATFORM=offscreen LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S=1 "$program"
exit $failed
