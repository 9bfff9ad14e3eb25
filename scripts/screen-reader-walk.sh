#!/usr/bin/env bash
# Walks the program by keys alone under Debian's screen reader and checks what the reader would
# have spoken (transcript in build/screen-reader-walk.txt). The walk and its checks are
# tests/accessibility/walks/screen_reader_walk.py; this installs the reader, builds the program
# and starts the stand-in service on free ports for it.
# A developer's tool (run as root on Debian 12): it installs the reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
work=$build/screen-reader-walk

# Debian's packages for the build (deps.sh), then the walk's own.
bash "$root/scripts/deps.sh"
packages=(orca xdotool xvfb dbus at-spi2-core gnome-keyring)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "screen-reader-walk: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

LUMORA_TARGETS=lumora bash "$root/scripts/build.sh" "$build"
certs=$build/demo-certs
bash "$root/sandbox/make_certs.sh" "$certs"

# One walk at a time: a second would take the first one's folder and reader.
exec 9>"$build/screen-reader-walk.lock"
flock -n 9 || { echo "screen-reader-walk: another walk is running in $build" >&2; exit 1; }
rm -rf "$work" "$build/screen-reader-walk.txt" "$build/screen-reader-walk.orca-debug.log"
mkdir -p "$work"
source "$root/scripts/standin-app.sh"
# The reader's log goes whatever happens (the walk keeps it only where no password reached it).
trap 'kill "${standin:-}" 2>/dev/null || true; rm -f "$work/orca-debug.log"' EXIT
start_standin screen-reader-walk "$certs" "$work/standin.out" "$work/standin.err"
write_app_settings "$build" "$certs"

python3 "$root/tests/accessibility/walks/screen_reader_walk.py" --build "$build" --control "$control" "$@"
