#!/usr/bin/env bash
# Three live checks of one 3,000-entry land book in the application's window, under a virtual
# X server and a private session bus with its own Secret Service (scripts/with-keyring.sh), as
# the program runs on a desktop. Prints the load average before and after, and the peaks; with
# "steps" the longest UI-loop stretch of each approval step over the given passes instead.
# Usage: bench/three-checks-window.sh [build folder [steps [passes]]] (configured with
# -DLUMORA_BENCH=ON).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
uptime
QT_QPA_PLATFORM=xcb sh "$root/scripts/with-keyring.sh" \
  xvfb-run -a -s "-screen 0 1280x800x24" "$build/bench/threechecks_window_bench" "${@:2}"
uptime
