#!/usr/bin/env bash
# Process start to the first painted frame of the login page, beside a bare Qt Widgets window
# started the same way (same platform plugin, same clock): medians of RUNS runs each, taken in
# turns, and their ratio; a second yardstick is the bare window with one line of text.
#   bench/first-paint.sh [BUILD_DIR] [RUNS]      (default build-bench/, 15 runs)
# LUMORA_BENCH_PLATFORM=offscreen (default) or xcb (under one Xvfb for all runs). The programs
# are built in BUILD_DIR (Release, -DLUMORA_BENCH=ON) when missing. The application gets a test
# installation beside it: the stand-in's test certificate bundle and an API host that refuses
# connections (the figure ends at the first frame, before any answer could matter).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-bench}")
runs=${2:-15}
platform=${LUMORA_BENCH_PLATFORM:-offscreen}

if [ "$platform" = xcb ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi

app=$dir/bench/first_paint_app
bare=$dir/bench/first_paint_bare
text=$dir/bench/first_paint_bare_text
if [ ! -x "$app" ] || [ ! -x "$bare" ] || [ ! -x "$text" ]; then
  BUILD_TYPE=${BUILD_TYPE:-Release} LUMORA_TARGETS="first_paint_app first_paint_bare first_paint_bare_text" \
    bash "$root/scripts/build.sh" "$dir" -DLUMORA_BENCH=ON >&2
fi

# The test installation: settings and the client bundle beside the program.
certs=$dir/bench/first-paint-certs
bash "$root/sandbox/make_certs.sh" "$certs"
secret() { sed -n "s/^$1=//p" "$certs/secrets.ini"; }
(
  umask 077
  {
    echo "apiHost=127.0.0.1:9"
    echo "tokenUrl=https://127.0.0.1:9/token"
    for key in clientSecret certificatePassword cipherKey1 cipherIv2 cipherKey3 cipherIv4; do
      echo "$key=$(secret "$key")"
    done
  } >"$dir/bench/lumora.ini"
  mkdir -p "$dir/bench/assets"
  cp "$certs/client.pfx" "$dir/bench/assets/c-lumora.pfx"
)

times=$(mktemp -d)
trap 'rm -rf "$times"' EXIT
# Microseconds from just before the program is started to its first complete frame.
one() {
  local t0 t1
  t0=$(date +%s%N)
  t1=$(QT_QPA_PLATFORM=$platform "$1")
  echo $(((t1 - t0) / 1000))
}
for p in "$bare" "$text" "$app"; do one "$p" >/dev/null; done # warm the file cache
for _ in $(seq "$runs"); do
  one "$bare" >>"$times/bare"
  one "$text" >>"$times/text"
  one "$app" >>"$times/app"
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
b=$(median "$times/bare")
t=$(median "$times/text")
a=$(median "$times/app")
awk -v b="$b" -v t="$t" -v a="$a" -v n="$runs" -v p="$platform" 'BEGIN {
  printf "platform %s, %d runs each (median)\n", p, n
  printf "bare Qt Widgets window:          %.1f ms\n", b / 1000
  printf "bare window, one line of text:   %.1f ms\n", t / 1000
  printf "login page:                      %.1f ms\n", a / 1000
  printf "ratio to the bare window:        %.2f\n", a / b
  printf "ratio to the window with text:   %.2f\n", a / t
}'
