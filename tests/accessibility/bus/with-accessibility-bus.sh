#!/bin/sh
# Runs a test program where Qt's accessibility bridge is on, as a screen reader turns it on: a
# private D-Bus session with the accessibility bus, and a virtual X display for the window.
# Here the bridge is required: a bus or bridge that never comes up fails the run with its
# reason, never a run that skipped everything. LUMORA_ACCESSIBILITY_BUS_LAUNCHER replaces the
# bus launcher (the check that a missing one fails).
set -eu
exec dbus-run-session -- sh -c '
  launcher=${LUMORA_ACCESSIBILITY_BUS_LAUNCHER:-/usr/libexec/at-spi-bus-launcher}
  "$launcher" --launch-immediately >/dev/null 2>&1 & bus=$!
  # A loaded machine may take a while to start the bus; a launcher that ended will not.
  deadline=$(($(date +%s) + 60))
  until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true"; do
    if ! kill -0 $bus 2>/dev/null; then
      echo "with-accessibility-bus: the accessibility bus launcher ($launcher) ended before the bus came up" >&2
      exit 1
    fi
    if [ "$(date +%s)" -ge $deadline ]; then
      echo "with-accessibility-bus: the accessibility bus did not come up within 60 s" >&2
      kill $bus 2>/dev/null || true
      exit 1
    fi
    sleep 0.1
  done
  rc=0
  LUMORA_ACCESSIBILITY_BRIDGE_WAIT_S=60 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    xvfb-run -a -s "-screen 0 1280x800x24" "$@" || rc=$?
  kill $bus 2>/dev/null || true
  exit $rc' sh "$@"
