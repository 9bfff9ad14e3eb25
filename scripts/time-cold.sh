#!/usr/bin/env bash
# Times scripts/test.sh as CI on two cores with an empty compiler cache would run it: a fresh
# clone of the given commit (default HEAD) in a temporary folder, pinned to cores 0 and 1, with
# ccache disabled. The machine's load is shown before and after; the clone is removed at the end.
# LUMORA_COLD_CORES picks other cores.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rev=$(git -C "$root" rev-parse "${1:-HEAD}")
cores=${LUMORA_COLD_CORES:-0,1}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
git clone -q --no-local "$root" "$tmp/lumora"
git -C "$tmp/lumora" checkout -q "$rev"
echo "-- commit $rev on cores $cores, no compiler cache"
echo "-- load before: $(uptime)"
cd "$tmp/lumora"
TIMEFORMAT="-- whole command: %0R s wall, %0U s user + %0S s sys"
time env CCACHE_DISABLE=1 taskset -c "$cores" bash scripts/test.sh
echo "-- load after: $(uptime)"
