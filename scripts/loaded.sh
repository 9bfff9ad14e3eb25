#!/usr/bin/env bash
# Runs a command beside one busy loop per core (LUMORA_BUSY_LOOPS picks another count), as the
# tests must hold on a loaded machine; the loops end with the command, however it ends, and the
# command's exit status is kept. The load average is shown before and after.
#   bash scripts/loaded.sh ctest --test-dir build -j7
set -uo pipefail
loops=${LUMORA_BUSY_LOOPS:-$(nproc)}
pids=()
stop() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait "${pids[@]}" 2>/dev/null
}
trap stop EXIT
for _ in $(seq "$loops"); do
  (while :; do :; done) &
  pids+=($!)
done
echo "-- $loops busy loops; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
"$@"
rc=$?
echo "-- load after: $(cut -d' ' -f1-3 /proc/loadavg)"
exit $rc
