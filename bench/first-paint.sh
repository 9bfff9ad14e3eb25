#!/usr/bin/env bash
# Process start to the first painted frame of the login page, beside a bare Qt Widgets window
# started the same way (same platform plugin, same clock): medians of RUNS runs each, taken in
# turns, and their ratio; a second yardstick is the bare window with one line of text.
#   bench/first-paint.sh [BUILD_DIR] [RUNS] [OTHER_APP...]   (default build-bench/, 15 runs)
# LUMORA_BENCH_PLATFORM=offscreen (default) or xcb (under one Xvfb for all runs). The programs
# are built in BUILD_DIR (Release, -DLUMORA_BENCH=ON) when missing. The application gets a test
# installation beside it: the stand-in's test certificate bundle and an API host that refuses
# connections (the figure ends at the first frame, before any answer could matter).
# OTHER_APP: further builds of first_paint_app (another commit's, or one with a part left out),
# run in the same turns with the same installation, so that load that comes and goes falls on
# all of them alike.
# LUMORA_BENCH_BUS=1: every run inside one private D-Bus session with the accessibility bus up
# and no screen reader on, as a desktop session has it: the application's accessibility bridge
# joins that bus as the program starts (the bare windows' stays off, as a plain program's does).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-bench}")
runs=${2:-15}
others=("${@:3}")
platform=${LUMORA_BENCH_PLATFORM:-offscreen}

if [ "$platform" = xcb ] && [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$@"
fi
if [ "${LUMORA_BENCH_BUS:-}" = 1 ] && [ -z "${LUMORA_BENCH_IN_BUS:-}" ]; then
  exec dbus-run-session -- env LUMORA_BENCH_IN_BUS=1 "$0" "$@"
fi
if [ -n "${LUMORA_BENCH_IN_BUS:-}" ]; then
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  launcher=$!
  trap 'kill "$launcher" 2>/dev/null || true' EXIT
  for _ in $(seq 600); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q "boolean true" && break
    kill -0 "$launcher" 2>/dev/null || { echo "first-paint: the accessibility bus launcher ended" >&2; exit 1; }
    sleep 0.1
  done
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

# The other builds beside this one, where the installation is.
apps=("$app")
for i in "${!others[@]}"; do
  apps+=("$dir/bench/first_paint_app.other$i")
  cp "${others[$i]}" "${apps[-1]}"
done

times=$(mktemp -d)
trap 'rm -rf "$times" "${apps[@]:1}"; kill "${launcher:-}" 2>/dev/null || true' EXIT
# Microseconds from just before the program is started to its first complete frame.
one() {
  local t0 t1
  t0=$(date +%s%N)
  t1=$(QT_QPA_PLATFORM=$platform "$1")
  echo $(((t1 - t0) / 1000))
}
for p in "$bare" "$text" "${apps[@]}"; do one "$p" >/dev/null; done # warm the file cache
# Each turn in an order of its own, so that no program always follows the same one.
programs=("$bare" "$text" "${apps[@]}")
names=(bare text)
for i in "${!apps[@]}"; do names+=("app$i"); done
for _ in $(seq "$runs"); do
  for j in $(shuf -i 0-$((${#programs[@]} - 1))); do
    one "${programs[$j]}" >>"$times/${names[$j]}"
  done
done

median() { sort -n "$1" | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
b=$(median "$times/bare")
t=$(median "$times/text")
bus=no; [ -n "${LUMORA_BENCH_IN_BUS:-}" ] && bus=yes
awk -v b="$b" -v t="$t" -v n="$runs" -v p="$platform" -v bus="$bus" 'BEGIN {
  printf "platform %s, accessibility bus %s, %d runs each (median)\n", p, bus, n
  printf "bare Qt Widgets window:          %.1f ms\n", b / 1000
  printf "bare window, one line of text:   %.1f ms\n", t / 1000
}'
for i in "${!apps[@]}"; do
  name="login page"
  [ "$i" -gt 0 ] && name="login page, ${others[$((i - 1))]}"
  awk -v b="$b" -v t="$t" -v a="$(median "$times/app$i")" -v name="$name" 'BEGIN {
    printf "%s:\n  %.1f ms, ratio to the bare window %.2f, to the window with text %.2f\n", name, a / 1000, a / b, a / t
  }'
done
