#!/bin/sh
# Runs a test program where Qt's accessibility bridge is on, as a screen reader turns it on: a
# private D-Bus session with the accessibility bus, and a virtual X display for the window.
set -eu
exec dbus-run-session -- sh -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 & bus=$!
  sleep 1
  rc=0
  QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 xvfb-run -a -s "-screen 0 1280x800x24" "$@" || rc=$?
  kill $bus 2>/dev/null || true
  exit $rc' sh "$@"
