#!/usr/bin/env bash
# Starts the built application offscreen and checks that it is still running after a few
# seconds (it shows its first page and waits for the officer); a crash or an early exit fails.
set -uo pipefail
program=$1
seconds=${LUMORA_START_SECONDS:-5}
QT_QPA_PLATFORM=offscreen timeout "$seconds" "$program" >/dev/null 2>&1
rc=$?
if [ "$rc" -ne 124 ]; then
  echo "$program ended by itself within ${seconds}s (exit $rc)" >&2
  exit 1
fi
echo "-- $program started and kept running for ${seconds}s"
