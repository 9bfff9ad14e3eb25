#!/usr/bin/env bash
# The stand-in started by the set-up scripts (start_standin of scripts/standin-app.sh) writes
# its errors to the caller's stderr as it is: `demo.sh > demo.log 2>&1` keeps the build's lines
# already in the log, and the stand-in's lines follow them.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'kill "${standin:-}" 2>/dev/null || true; rm -rf "$tmp"' EXIT
bash "$root/sandbox/make_certs.sh" "$tmp/certs" >/dev/null 2>&1
source "$root/scripts/standin-app.sh"

log=$tmp/demo.log
(
  # As a shell started with `> demo.log 2>&1`: one descriptor, not appending, past the build's lines.
  exec >"$log" 2>&1
  echo "the build's line"
  start_standin test "$tmp/certs" "$tmp/out"
  echo "after the stand-in started"
  kill "$standin"
  wait "$standin" 2>/dev/null || true
) || { echo "FAIL: the stand-in did not start:"; cat "$log"; exit 1; }

if tr -d '\000' <"$log" | cmp -s - "$log"; then :; else
  echo "FAIL: the log holds NUL bytes where its lines were"
  exit 1
fi
[ "$(head -n1 "$log")" = "the build's line" ] || { echo "FAIL: the log lost its first line:"; cat "$log"; exit 1; }
grep -qx "after the stand-in started" "$log" || { echo "FAIL: the log lost the lines after the stand-in:"; cat "$log"; exit 1; }
echo "ok: the log kept its lines"
