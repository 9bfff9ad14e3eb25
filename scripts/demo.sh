#!/usr/bin/env bash
# Starts the application against the local stand-in service (fresh Debian 12, as root):
# installs what is needed, builds, makes test certificates and secrets, runs the stand-in on
# free ports of 127.0.0.1 (so that two demos can run side by side) and opens the program.
# Without a Secret Service on the session bus the program runs in a private session with a
# throw-away unlocked keyring (scripts/with-keyring.sh). Without a display it runs under a
# virtual X server and leaves a screenshot in build/demo-screenshot.png.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build

bash "$root/scripts/deps.sh"
# Only the program: the tests are built by scripts/test.sh.
LUMORA_TARGETS=lumora bash "$root/scripts/build.sh" "$build"

certs=$build/demo-certs
bash "$root/sandbox/make_certs.sh" "$certs"

out=$(mktemp)
python3 "$root/sandbox/standin.py" --certs "$certs" --data "$root/sandbox/data" \
  --port 0 --control-port 0 --map-port 0 --prefix verval >"$out" &
standin=$!
trap 'kill "$standin" 2>/dev/null || true; rm -f "$out"' EXIT
for _ in $(seq 100); do
  grep -q '^LISTENING' "$out" && break
  kill -0 "$standin" 2>/dev/null || { echo "demo: the stand-in did not start" >&2; exit 1; }
  sleep 0.1
done
grep -q '^LISTENING' "$out" || { echo "demo: the stand-in did not report ready" >&2; exit 1; }
# LISTENING <https-port> <control-port> <map-port>
read -r _ port control maps < <(grep -m1 '^LISTENING' "$out")
echo "demo: stand-in on https://127.0.0.1:$port (control http://127.0.0.1:$control, maps http://127.0.0.1:$maps)"

# The installation's settings for the stand-in; secrets come from the generated set.
secret() { sed -n "s/^$1=//p" "$certs/secrets.ini"; }
umask 077
{
  echo "apiHost=127.0.0.1:$port"
  echo "tokenUrl=https://127.0.0.1:$port/auth/realms/orvanta/protocol/openid-connect/token"
  echo "apiPathPrefix=verval"
  # The map print server and the public tiles of the stand-in's plain map port; the servers
  # named inside print jobs are read by the print server only.
  echo "printServerUrl=http://127.0.0.1:$maps"
  echo "printWmsUrl=http://127.0.0.1:$maps"
  echo "printOsmTileUrl=http://127.0.0.1:$maps"
  echo "previewWmsUrl=http://127.0.0.1:$maps"
  echo "previewOsmTileUrl=http://127.0.0.1:$maps"
  echo "publicOsmTileUrl=http://127.0.0.1:$maps/tiles/{z}/{x}/{y}.png"
  echo "backgroundImageUrl=https://127.0.0.1:$port/images/check-background.png"
  for key in clientSecret certificatePassword cipherKey1 cipherIv2 cipherKey3 cipherIv4; do
    echo "$key=$(secret "$key")"
  done
} >"$build/src/lumora.ini"
mkdir -p "$build/src/assets"
cp "$certs/client.pfx" "$build/src/assets/c-lumora.pfx"

# The login keeps the access token in the desktop's credential store: use the session's Secret
# Service when there is one, else a private one.
keyring=()
if ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.ListActivatableNames 2>/dev/null | grep -q '"org.freedesktop.secrets"' \
  && ! dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q "boolean true"; then
  echo "demo: no Secret Service on the session bus; using a private session with a throw-away keyring"
  keyring=(sh "$root/scripts/with-keyring.sh")
fi

cd "$build/src"
if [ -n "${DISPLAY:-}" ]; then
  "${keyring[@]}" ./lumora
else
  shot=$build/demo-screenshot.png
  rm -f "$shot"
  "${keyring[@]}" xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    ./lumora & app=$!
    sleep 5
    import -window root "$1"
    kill "$app" 2>/dev/null; wait "$app" 2>/dev/null || true' demo "$shot"
  if [ -s "$shot" ]; then
    echo "demo: no display; screenshot in $shot"
  else
    echo "demo: no screenshot was taken" >&2
    exit 1
  fi
fi
