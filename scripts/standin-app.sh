# Sourced by scripts/demo.sh and scripts/screen-reader-walk.sh: the stand-in service started on
# free ports of 127.0.0.1 and the program's settings written for it.

# start_standin NAME CERTS OUT [ERR]: starts the stand-in with its output in OUT and its errors
# in ERR (default: this script's stderr, inherited as it is: opening /dev/stderr again would
# truncate the log a caller's `2>&1` points it to); sets standin (its pid), port, control and
# maps once it listens. NAME prefixes the failure messages.
start_standin() {
  local name=$1 certs=$2 out=$3
  if [ $# -ge 4 ]; then
    run_standin "$certs" >"$out" 2>"$4" &
  else
    run_standin "$certs" >"$out" &
  fi
  standin=$!
  for _ in $(seq 100); do
    grep -q '^LISTENING' "$out" && break
    kill -0 "$standin" 2>/dev/null || { echo "$name: the stand-in did not start" >&2; return 1; }
    sleep 0.1
  done
  grep -q '^LISTENING' "$out" || { echo "$name: the stand-in did not report ready" >&2; return 1; }
  # LISTENING <https-port> <control-port> <map-port>
  read -r _ port control maps < <(grep -m1 '^LISTENING' "$out")
}

run_standin() {
  exec python3 "$root/sandbox/standin.py" --certs "$1" --data "$root/sandbox/data" \
    --port 0 --control-port 0 --map-port 0 --prefix verval
}

# write_app_settings BUILD CERTS: lumora.ini beside the program for the stand-in on $port and
# $maps, the secrets from the generated set, and the client bundle in its asset folder.
write_app_settings() {
  local build=$1 certs=$2 key
  (
    umask 077
    echo "apiHost=127.0.0.1:$port"
    echo "tokenUrl=https://127.0.0.1:$port/auth/realms/orvanta/protocol/openid-connect/token"
    echo "apiPathPrefix=verval"
    # The map print server and the public tiles of the stand-in's plain map port; the servers
    # named inside print jobs are read by the print server only.
    for key in printServerUrl printWmsUrl printOsmTileUrl previewWmsUrl previewOsmTileUrl; do
      echo "$key=http://127.0.0.1:$maps"
    done
    echo "publicOsmTileUrl=http://127.0.0.1:$maps/tiles/{z}/{x}/{y}.png"
    echo "backgroundImageUrl=https://127.0.0.1:$port/images/check-background.png"
    for key in clientSecret certificatePassword cipherKey1 cipherIv2 cipherKey3 cipherIv4; do
      echo "$key=$(sed -n "s/^$key=//p" "$certs/secrets.ini")"
    done
  ) >"$build/src/lumora.ini"
  mkdir -p "$build/src/assets"
  cp "$certs/client.pfx" "$build/src/assets/c-lumora.pfx"
}
