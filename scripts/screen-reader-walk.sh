#!/usr/bin/env bash
# Walks the program by keys alone under Debian's screen reader and writes what the reader would
# have spoken into build/screen-reader-walk.txt, stage by stage, then checks what it heard. The
# walk: the login (a wrong password and a wrong OTP first, to hear their notices), then the walks
# of all five kinds from the home page to their saved results, with the way home between them:
# land book 00008 (its picture, every entry ticked, the captcha), strata-title book 00002/1 (its
# entry, the unit map's tick, the captcha), mortgage book 00126 (its entry, the "Kosong" page, the
# statement saved), measurement document 10010101000004 and floor plan 10010102100002 (the map
# step's choosers, the printed map, the draft saved).
# Everything runs privately: a D-Bus session with the accessibility bus and its own keyring, a
# virtual X display, the stand-in service on free ports. The reader needs no speech server: what
# it would speak is read from its debug log. The walk fails when any run of the typed passwords'
# characters shows in that log or in the transcript, or when a check of what was heard fails;
# the log is kept in the build folder only when it holds no run of a password's characters.
# A developer's tool (run as root on Debian 12): it installs the reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
work=$build/screen-reader-walk
transcript=$build/screen-reader-walk.txt
kept_log=$build/screen-reader-walk.orca-debug.log

# The stand-in's test officer. The wrong password and OTP are typed first, to hear the notices.
user=petugas
password=Uji-Petugas-1
wrong_password=Uji-Petugas-9
otp=246810
wrong_otp=135790

if [ "${1:-}" = --inside ]; then
  # In the private session: the accessibility bus, the display, the reader, the program, the walk.
  log=$work/orca-debug.log
  steps=$work/steps.tsv
  pids=()
  stop() {
    local p
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    wait 2>/dev/null || true
  }
  trap stop EXIT

  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.out" 2>&1 &
  pids+=($!)
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.out" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || { echo "screen-reader-walk: the virtual display did not start" >&2; exit 1; }
  export DISPLAY=:$(head -n1 "$work/display")

  size() { stat -c %s "$log"; }
  # Whether the log has a line matching $2 after byte $1, waiting up to $3 seconds.
  seen_since() {
    local from=$1 pattern=$2 i
    for ((i = 0; i < $3 * 4; i++)); do
      tail -c +"$((from + 1))" "$log" | grep -qE -- "$pattern" && return 0
      sleep 0.25
    done
    return 1
  }
  # Waits until the reader has logged nothing for a second (at most $1 seconds, default 12): it
  # has said what the last key brought. A loaded machine only makes the wait longer.
  settle() {
    local quiet=0 last now i
    last=$(size)
    for ((i = 0; i < ${1:-12} * 4 && quiet < 4; i++)); do
      sleep 0.25
      now=$(size)
      if [ "$now" = "$last" ]; then quiet=$((quiet + 1)); else quiet=0; last=$now; fi
    done
  }
  # step CHECKS NAME: a new stage of the transcript. CHECKS are what the stage's speech is
  # checked for, "|" between them (see the checks below), or empty.
  step() { printf '%s\t%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" "$kind${kind:+ · }$2" >>"$steps"; }
  missed() { echo "screen-reader-walk: $kind${kind:+: }$1" >&2; }
  # Presses the keys and waits for the reader to be done with them; mark is where the log stood.
  key() { mark=$(size); xdotool key --delay 120 "$@"; settle; }
  # key_for PATTERN SECONDS WHAT KEYS...: the keys, then PATTERN in the log since.
  key_for() {
    local pattern=$1 seconds=$2 what=$3
    shift 3
    mark=$(size)
    xdotool key --delay 120 "$@"
    seen_since "$mark" "$pattern" "$seconds" || { missed "no $what"; return 1; }
    settle
  }
  # Types stdin at an officer's pace; the text stays off the command line.
  typed() { xdotool type --delay 160 --file -; settle; }
  focused() { printf 'state-changed:focused for (%s).*\\(1, ' "$1"; }
  # The object of the last focus event ("[role | name]").
  focus_now() {
    grep -aE 'EVENT MANAGER: object:state-changed:focused for .*\(1, ' "$log" | tail -n1 |
      sed -E 's/.*focused for (\[[^]]*\]).*/\1/'
  }
  # Presses $3 (Tab) until an object matching $1 ("[role | name]") has the focus, at most $2
  # times; none when it has it already. Each press waits for the focus to move, so that a slow
  # reader does not make the walk press past the object.
  move_to() {
    local target=$1 tries=$2 press=${3:-Tab} i
    focus_now | grep -qE -- "^($target)" && return 0
    for ((i = 0; i < tries; i++)); do
      mark=$(size)
      xdotool key "$press"
      seen_since "$mark" "$(focused '\[')" 20 || continue
      seen_since "$mark" "$(focused "$target")" 1 && { settle; return 0; }
      settle 4
      focus_now | grep -qE -- "^($target)" && { settle; return 0; }
    done
    missed "$press did not reach $target"
    return 1
  }
  # choose WORD: in an open list's search box, WORD typed, Down into the list to its row and
  # Return on it: the chooser has the focus again.
  choose() {
    local i
    printf %s "$1" | typed
    for ((i = 0; i < 3; i++)); do
      # The list fills once its choices have arrived: Down again until it leads to the row.
      key_for "$(focused "\[list item \| [^]]*$1")" 10 "row $1" Down && break
    done
    key_for "$(focused '\[combo box')" 10 "chooser after the choice" Return
  }
  # button NAME PATTERN WHAT [CHECKS]: Tab to the push button NAME, then Return and PATTERN in
  # the log; CHECKS are the Return's.
  button() {
    step "" "Tab to \"$1\""
    move_to "\[push button \| $1\]" 16 || return 1
    step "${4:-}" "Return on \"$1\": $3"
    key_for "$2" 40 "$3" Return
  }

  # The captcha is a picture to copy, which the walk cannot read: the program runs with the C++
  # library's random device fixed, and the walk types the code that seed draws (the same draws
  # as the program's, by the small program below, run with the same fixed device).
  cat >"$work/fixed-random.cpp" <<'CPP'
#include <random>
unsigned int std::random_device::_M_getval() { return 64064u; }
CPP
  cat >"$work/captcha-code.cpp" <<'CPP'
#include <cstdio>
#include <random>
int main()
{
    const char* alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::mt19937 generator{std::random_device{}()};
    for (int i = 0; i < 6; ++i)
        std::putchar(alphabet[std::uniform_int_distribution<int>(0, 35)(generator)]);
}
CPP
  g++ -O2 -fPIC -shared -o "$work/fixed-random.so" "$work/fixed-random.cpp"
  g++ -O2 -o "$work/captcha-code" "$work/captcha-code.cpp"
  captcha_code=$(LD_PRELOAD=$work/fixed-random.so "$work/captcha-code")

  # The reader with its own preferences (its defaults) and its debug log; speech-dispatcher is
  # not started, the log records every utterance all the same. The reader writes its log to a
  # terminal line by line only, so that the walk can follow it: it gets one from script(1).
  mkdir -p "$work/orca-prefs"
  : >"$log"
  # The reader refuses to start beside another of the same user (another walk on this machine,
  # on its own bus): wait for that one to end.
  for ((i = 0; i < 240; i++)); do
    pgrep -u "$(id -u)" -x orca >/dev/null || break
    [ "$i" = 0 ] && echo "screen-reader-walk: waiting for another screen reader of this user to end" >&2
    sleep 5
  done
  SPEECHD_CMD=/bin/false script -qfc "orca --user-prefs $(printf %q "$work/orca-prefs") --debug-file /dev/tty --disable braille" \
    /dev/null </dev/null >"$log" 2>&1 &
  pids+=($!)
  seen_since 0 "ORCA: Initialized" 30 || {
    grep -q "Another screen reader" "$log" && echo "screen-reader-walk: another screen reader started meanwhile" >&2
    echo "screen-reader-walk: the screen reader did not start" >&2
    exit 1
  }

  # Its own preferences store: anything else of this user (a test, a demo) that logs in writes
  # an office id of its own keys into the user's store, which this program would then read.
  rm -rf "$work/config"
  mkdir -p "$work/config"
  (cd "$build/src" && XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    LD_PRELOAD=$work/fixed-random.so exec ./lumora) \
    >"$work/program.out" 2>&1 &
  pids+=($!)
  window=$(timeout 60 xdotool search --sync --onlyvisible --class lumora | head -n1) ||
    { echo "screen-reader-walk: the program's window did not appear" >&2; exit 1; }
  sleep 2

  # The stages, kind by kind. Each function returns non-zero when the walk cannot go on there.
  login() {
    step "" "the login window takes the focus"
    mark=$(size)
    xdotool windowfocus --sync "$window"
    seen_since "$mark" "$(focused '\[panel')" 10 || missed "no login page"
    settle
    step "" "Tab to the user name field, type \"$user\""
    move_to "\[text \| Nama pengguna\]" 3 || return 1
    printf %s "$user" | typed
    step "" "Tab to the password field, type a wrong password"
    move_to "\[password text \| Kata sandi\]" 3 || return 1
    printf %s "$wrong_password" | typed
    step "once:Username atau password yang anda masukkan tidak sesuai" "Return: the failure notice"
    key_for "SPEECH OUTPUT: 'notification" 20 "failure notice" Return || true
    step "" "Control+A, BackSpace, type the password"
    key ctrl+a
    key BackSpace
    printf %s "$password" | typed
    step "" "Return: the OTP page"
    key_for "OTP-Authenticator" 20 "OTP page" Return || return 1
    step "" "Tab to the office choice, Space, type \"Kota Arunika\", Down, Return"
    move_to "\[combo box \| Pilih Sebuah Kantor\]" 3 || return 1
    key_for "$(focused '\[text')" 10 "office search box" space || return 1
    choose "Kota Arunika" || return 1
    step "" "Tab to the OTP field, type a wrong OTP"
    move_to "\[text \| OTP-Authenticator\]" 3 || return 1
    printf %s "$wrong_otp" | typed
    step "once:OTP tidak sesuai" "Return: the failure notice"
    key_for "SPEECH OUTPUT: 'notification" 20 "failure notice" Return || true
    step "" "Control+A, BackSpace, type the OTP"
    move_to "\[text \| OTP-Authenticator\]" 3 || return 1
    key ctrl+a
    key BackSpace
    printf %s "$otp" | typed
    step "" "Return: the home page"
    key_for "Selamat datang," 20 "home page" Return
  }

  # open_tile TILE: from the home page, the tile's check page with its search card.
  open_tile() {
    step "" "Tab to \"$1\""
    move_to "\[push button \| $1\]" 8 || return 1
    step "" "Return: the search card"
    key_for "$(focused '\[(text|combo box)')" 20 "search card" Return
  }
  # choose_region WORD: Shift+Tab to "Nama Desa", its list opened, narrowed and chosen.
  choose_region() {
    step "" "Shift+Tab to \"Nama Desa\", Space, type \"$1\", Down, Return"
    move_to "\[combo box \| Nama Desa\]" 3 shift+Tab || return 1
    key_for "$(focused '\[text')" 10 "village search box" space || return 1
    choose "$1"
  }
  # fill FIELD TEXT: Tab to the text field FIELD (by its spoken name) and type TEXT.
  fill() {
    step "" "Tab to \"$1\", type \"$2\""
    move_to "\[text \| $1\]" 4 || return 1
    printf %s "$2" | typed
  }
  # search ROW: Return searches; Tab to the result row ROW and Return: its evaluation.
  search() {
    step "" "Return: the search"
    mark=$(size)
    xdotool key Return
    # The card closes once the answer is in; the focus goes to the page.
    seen_since "$mark" "$(focused '\[')" 30 || missed "no focus after the search"
    settle
    step "" "Tab to the result list"
    move_to "\[list \| Hasil pencarian\]|\[list item \| [^]]*$1" 6 || return 1
    step "" "Return on the row: the evaluation"
    key_for "1\. VALIDASI" 60 "evaluation" Return
  }
  # map_check TICK: "Cek Peta" above the entries, Return, and back with Escape. With TICK the
  # step has a tick box of that name: Tab to it, then Space ticks it.
  map_check() {
    step "" "Shift+Tab to \"Cek Peta\""
    move_to "\[list( item)? \| [^]]*Peta" 4 shift+Tab || return 1
    if [ -n "${1:-}" ]; then
      step "heard:$1" "Return: the map, Tab to \"$1\""
    else
      step "" "Return: the picture or the map"
    fi
    key_for "$(focused '\[')" 30 "map step" Return || return 1
    if [ -n "${1:-}" ]; then
      move_to "\[check box \| $1\]" 8 && {
        step "tick" "Space: tick \"$1\""
        key_for "state-changed:checked for \[check box.*\(1, " 10 "tick" space || true
      }
    fi
    step "" "Escape: back to the entries"
    key_for "Daftar catatan" 20 "entry list" Escape
  }
  # tick_entries N: the first N entries opened one by one with Return, ticked with Space and
  # left with Escape, Down leading to the next.
  tick_entries() {
    local i
    step "" "Tab to the entries"
    move_to "\[list \| Daftar catatan\]|\[list item \| [^]]*diverifikasi" 6 || return 1
    for ((i = 1; i <= $1; i++)); do
      step "record" "Return on entry $i: its record page"
      key_for "check box \| Isian" 30 "record page" Return || return 1
      step "tick" "Space: tick"
      key_for "state-changed:checked for \[check box.*\(1, " 10 "tick" space || true
      step "" "Escape: back to the entries"
      key_for "Daftar catatan" 20 "entry list" Escape || return 1
      if [ "$i" -lt "$1" ]; then
        step "" "Down: the next entry"
        key Down
      fi
    done
  }
  # captcha SAVED: "Pengesahan", the captcha's field by Tab, its code and Return: SAVED.
  captcha() {
    step "" "Tab to \"Pengesahan\""
    move_to "\[push button \| Pengesahan\]" 16 || return 1
    step "heard:Kode captcha" "Return on \"Pengesahan\": the captcha, Tab to \"Kode captcha\""
    key_for "Kode captcha" 30 "captcha" Return || return 1
    move_to "\[text \| Kode captcha\]" 12 || return 1
    step "" "type the code the picture shows"
    printf %s "$captcha_code" | typed
    step "end:$1" "Return: the code sent"
    key_for "$1" 30 "saved result" Return
  }
  # The way home from any step: Alt+Left, as the app bar's arrow.
  go_home() {
    local home
    home=$(focused '\[(panel \| Selamat datang|push button \| (Buku Tanah|Satuan Rumah Susun|Hak Tanggungan|Surat Ukur|Gambar Denah)\])')
    step "" "Alt+Left: the home page"
    key_for "$home" 20 "home page" alt+Left && return 0
    step "" "Escape, Alt+Left: the home page"
    key_for "$home" 20 "home page" Escape alt+Left
  }

  walk_landbook() {
    open_tile "Buku Tanah" || return 1
    choose_region Sukamaju || return 1
    fill "Nomor Hak" 8 || return 1
    search 00008 || return 1
    button "Verifikasi" "Daftar catatan" "the entries" || return 1
    map_check || return 1
    tick_entries 12 || return 1
    captcha "Skor validasi telah disimpan"
  }
  walk_strata() {
    open_tile "Satuan Rumah Susun" || return 1
    choose_region Cibinong || return 1
    fill "Nomor Hak" 00002/1 || return 1
    search 00002/1 || return 1
    button "Verifikasi" "Daftar catatan" "the entries" || return 1
    tick_entries 1 || return 1
    map_check "Letak bidang tanah sudah benar" || return 1
    captcha "Skor validasi telah disimpan"
  }
  walk_mortgage() {
    open_tile "Hak Tanggungan" || return 1
    step "" "type the number \"126\", Tab, type the year \"2021\""
    printf %s 126 | typed
    key Tab
    printf %s 2021 | typed
    search 00126 || return 1
    button "Lanjut Cek Kesesuaian" "Daftar catatan" "the entries" || return 1
    tick_entries 1 || return 1
    step "" "Down: the last entry"
    key Down
    step "heard:Kosong" "Return: its page"
    key_for "$(focused '\[')" 20 "entry page" Return || return 1
    step "" "Escape: back"
    key Escape
    # Escape on "Kosong" goes back as its "Kembali" does, to the evaluation.
    if ! seen_since "$mark" "Daftar catatan" 2; then
      button "Lanjut Cek Kesesuaian" "Daftar catatan" "the entries" || return 1
    fi
    button "Lanjut Konfirmasi" "Selesai" "the statement" || return 1
    button "Selesai" "Surat pernyataan kesesuaian data berhasil disimpan" "the saved statement" \
      "end:Surat pernyataan kesesuaian data berhasil disimpan"
  }
  # walk_measurement TILE NIB NEXT ROW SAVED: by the NIB, its row ROW, the map step's choosers, "Pratinjau", NEXT to the
  # draft and "Selesai".
  walk_measurement() {
    open_tile "$1" || return 1
    step "" "Escape: the number search closed; Control+Shift+B: the NIB search"
    key Escape
    key_for "$(focused '\[text')" 20 "NIB search" ctrl+shift+b || return 1
    step "" "type the NIB $2"
    printf %s "$2" | typed
    search "$4" || return 1
    step "" "Tab to \"Verifikasi\""
    move_to "\[push button \| Verifikasi\]" 16 || return 1
    # The choosers by their place: their objects are named by their values.
    step "chooser:Rotasi" "Return on \"Verifikasi\": the map step, Tab to \"Rotasi\""
    key_for "2\. VERIFIKASI" 40 "map step" Return || return 1
    move_to "\[combo box \| (Rotasi|[-0-9.,]+)[^]:]*\]" 16 || return 1
    step "chooser:Skala" "Tab to \"Skala\""
    move_to "\[combo box \| (Skala|[0-9]+:)" 4 || return 1
    button "Pratinjau" "\[push button \| $3\]" "the printed map" || return 1
    button "$3" "\[push button \| Selesai\]" "the draft" || return 1
    button "Selesai" "SPEECH OUTPUT: 'notification" "the saved draft" "end:$5"
  }

  kind=""
  login || { missed "the login did not reach the home page"; exit 1; }
  walked=0
  for w in "landbook:Buku Tanah" "strata:Satuan Rumah Susun" "mortgage:Hak Tanggungan" \
    "measurement:Surat Ukur:10010101000004:Pengesahan:00014:Perhatian Surat ukur berhasil disimpan" \
    "measurement:Gambar Denah:10010102100002:Lanjut:00008:Gambar denah telah disimpan"; do
    # kind:tile, then the measurement walks' NIB, way to the draft, row and saved notice (the
    # survey document's text is the service's, under its title).
    IFS=: read -r fn kind nib next row saved <<<"$w"
    if "walk_$fn" "$kind" "$nib" "$next" "$row" "$saved"; then walked=$((walked + 1)); else missed "the walk stopped here"; fi
    go_home || true
  done
  kind=""
  step "" "end"
  [ "$walked" = 5 ]
  exit
fi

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
reader=$(dpkg-query -W -f='${Package} ${Version}' orca)

LUMORA_TARGETS=lumora bash "$root/scripts/build.sh" "$build"
certs=$build/demo-certs
bash "$root/sandbox/make_certs.sh" "$certs"

# One walk at a time: a second would take the first one's folder and reader.
exec 9>"$build/screen-reader-walk.lock"
flock -n 9 || { echo "screen-reader-walk: another walk is running in $build" >&2; exit 1; }
rm -rf "$work" "$transcript" "$kept_log"
mkdir -p "$work"
out=$work/standin.out
source "$root/scripts/standin-app.sh"
# The reader's log goes whatever happens; the program's and the reader's outputs stay for a look.
trap 'kill "${standin:-}" 2>/dev/null || true; rm -f "$work/orca-debug.log"' EXIT
start_standin screen-reader-walk "$certs" "$out" "$work/standin.err"
write_app_settings "$build" "$certs"

echo "screen-reader-walk: walking the program under $reader (seven to ten minutes)"
started=$(date +%s)
walk=0
timeout 2400 sh "$root/scripts/with-keyring.sh" bash "$0" --inside || walk=$?
# The operations the stand-in was asked, by time, for a look when a walk stops short: names
# only, never what was sent.
python3 -c '
import json, sys, time, urllib.request
for r in json.load(urllib.request.urlopen("http://127.0.0.1:%s/requests" % sys.argv[1], timeout=10)):
    print(time.strftime("%H:%M:%S", time.localtime(r["time"])), r["method"], r["family"], r["op"])' "$control" \
  >"$work/standin-ops.txt" 2>/dev/null || true
kill "$standin" 2>/dev/null || true

# What the reader spoke, stage by stage, and the checks of it. Runs of a password's characters
# found are reported by place and count, never by their text.
checked=0
SRW_LOG=$work/orca-debug.log SRW_STEPS=$work/steps.tsv SRW_OUT=$transcript SRW_READER=$reader \
  SRW_PROGRAM="$(git -C "$root" describe --always --dirty 2>/dev/null || echo unknown)" \
  SRW_SECONDS=$(($(date +%s) - started)) \
  SRW_SECRETS="$password"$'\n'"$wrong_password" SRW_PUBLIC="$user" python3 - <<'EOF' || checked=$?
import os, re, sys

log = open(os.environ["SRW_LOG"], encoding="utf-8", errors="replace").read().replace("\r", "")
secrets = [s for s in os.environ["SRW_SECRETS"].split("\n") if s]
public = os.environ["SRW_PUBLIC"]
steps = []  # (start, checks, name)
if os.path.exists(os.environ["SRW_STEPS"]):
    for line in open(os.environ["SRW_STEPS"], encoding="utf-8"):
        when, checks, name = line.rstrip("\n").split("\t", 2)
        steps.append((when, [c for c in checks.split("|") if c], name))

def pieces(shortest):
    # Runs of a password's characters; runs that the typed user name holds as well say nothing.
    found = set()
    for s in secrets:
        for i in range(len(s)):
            for j in range(i + shortest, len(s) + 1):
                if s[i:j] not in public:
                    found.add(s[i:j])
    return found

long_pieces = pieces(4)
short_pieces = pieces(3)
secret_chars = set("".join(secrets))

def holds_long(text):
    return any(p in text for p in long_pieces)

def holds_run(chars):
    return any(p in chars for p in short_pieces)

# Utterances: "'text'{voice}" is speech; "'text' {voice}" a key or character echo.
speech = [(m.group(1), m.group(2).replace("\n", " / "), m.group(3) == " ")
          for m in re.finditer(r"^(\d\d:\d\d:\d\d\.\d{6}) - SPEECH OUTPUT: '(.*?)'( ?)[\[{]", log, re.M | re.S)]
# Characters the program's text events carried, one event each.
events = [m.group(1) for m in re.finditer(r"OBJECT EVENT: object:text-changed:(?:insert|delete) \(\d+, \d+, (.*)\)$", log, re.M)]
# Objects that came to show, by time: (when, role, name).
shown = [(m.group(1), m.group(2), m.group(3)) for m in re.finditer(
    r"^(\d\d:\d\d:\d\d\.\d{6}) - EVENT MANAGER: object:state-changed:showing for \[([^]|]*?) \| ([^]]*)\] in .*\(1, ", log, re.M)]

def index_of(when):
    found = -1
    for i, (start, _, _) in enumerate(steps):
        if start <= when:
            found = i
    return found

def in_stage(items):
    by = {}
    for item in items:
        by.setdefault(index_of(item[0]), []).append(item)
    return by

speech_by = in_stage(speech)
shown_by = in_stage(shown)

problems = []
lines_with_runs = [l for l in log.splitlines() if holds_long(l)]
if lines_with_runs:
    problems.append("%d debug-log lines hold a run of a password's characters" % len(lines_with_runs))
spoken_singles = "".join(t.strip() for _, t, _ in speech if len(t.strip()) == 1)
if holds_run(spoken_singles):
    places = sorted({steps[index_of(w)][2] for w, t, _ in speech if len(t.strip()) == 1 and t.strip() in secret_chars
                     and index_of(w) >= 0 and "password" in steps[index_of(w)][2]})
    problems.append("the reader spoke a password character by character (%s)" % "; ".join(places))
if holds_run("".join(e for e in events if len(e) == 1)):
    problems.append("the program's text events carried a password character by character")

def said(i):
    # What the stage's speech said, echoes of keys and characters left out.
    return [t.strip() for _, t, echo in speech_by.get(i, []) if not echo and not holds_long(t)]

def flat(text):
    return re.sub(r"\s+", " ", text.replace(" / ", " ")).strip()

def quote(utterances, limit=200):
    text = " | ".join('"%s"' % u for u in utterances) or "nothing"
    return text if len(text) <= limit else text[:limit] + " …"

# The checks, each over the stages that ask for it: (label, stage number, stage name, passed, why).
results = []
def result(label, i, ok, why=""):
    results.append((label, i + 1, steps[i][2], ok, why))

for i, (_, checks, name) in enumerate(steps):
    heard = said(i)
    text = flat(" ".join(heard))
    for check in checks:
        what, _, arg = check.partition(":")
        if what == "heard":
            result('"%s" heard' % arg, i, arg in text, "heard " + quote(heard))
        elif what == "once":
            n = text.count(arg)
            result('the notice "%s" said once' % arg, i, n == 1, "said %d times" % n)
        elif what == "end":
            result("the walk reached its saved result (%s)" % arg, i, arg in text, "heard " + quote(heard))
        elif what == "tick":
            lone = [u for u in heard if u.rstrip(".").strip() == "not checked"]
            result('no lone "not checked" on a tick', i, not lone, "heard " + quote(heard))
            result("the tick's new state heard after Space", i,
                   any(re.search(r"(?<!not )\bchecked", u) for u in heard), "heard " + quote(heard))
        elif what == "record":
            # The record page's title: the name of its card, the named panel that came to
            # show as the page opened ("Catatan" on a page without a title).
            titles = [n for _, r, n in shown_by.get(i, []) if r == "panel" and n.strip()]
            if not titles:
                result("the record page's title heard before its first key", i, False, "no record page came to show")
            else:
                title = flat(titles[-1])
                result("the record page's title heard before its first key", i,
                       any(flat(u).startswith(title) for u in heard), 'title "%s"; heard %s' % (title, quote(heard)))
        elif what == "chooser":
            # Its value in the utterance that names it, or the one right after it (as the
            # office chooser says its chosen office); both values hold a digit.
            said_it = [k for k, u in enumerate(heard) if re.match(re.escape(arg) + r"\b.*combo box", u)]
            ok = False
            for k in said_it:
                inside = re.match(re.escape(arg) + r":?\s*(.*?)\s*combo box", heard[k]).group(1)
                after = heard[k + 1] if k + 1 < len(heard) else ""
                ok = ok or bool(re.search(r"\d", inside)) or bool(re.fullmatch(r"[-\d:.,° ]+\.?", after))
            result('"%s" said with its value' % arg, i, ok,
                   "heard " + quote([heard[j] for k in said_it for j in (k, k + 1) if j < len(heard)] or heard))

# The transcript: each stage with what was heard during it, then the checks.
out = ["Screen reader walk by keys alone: %s (Debian), its debug log; program %s; %d s" %
       (os.environ["SRW_READER"], os.environ["SRW_PROGRAM"], int(os.environ["SRW_SECONDS"])), ""]
if speech_by.get(-1):
    out.append("0. before the walk: " + " | ".join('"%s"' % t for _, t, _ in speech_by[-1]))
for i, (_, _, name) in enumerate(steps):
    if name == "end":
        continue
    out.append("%d. %s" % (i + 1, name))
    heard = []
    for _, text, echo in speech_by.get(i, []):
        t = text.strip()
        if holds_long(text):
            text, echo = "<text of a password>", False
        elif len(t) == 1 and t in secret_chars and "password" in name:
            text = "<a password character>" + text[len(text.rstrip()):]
        heard.append((text, echo))
    if not heard:
        out.append("   (nothing)")
    # Runs of echoes on one line: "keys:" the reader's echo of a key ("'p '"), "echo:" its echo
    # of a character the program's text event carried ("'p'").
    run, kind = [], None
    for text, echo in heard + [(None, False)]:
        this = None if not echo or text is None else ("keys" if text.endswith(" ") else "echo")
        if run and this != kind:
            line = " ".join(run)
            line = re.sub(r"<a password character>(?: <a password character>)+",
                          lambda m: "<%d password characters>" % m.group(0).count("<"), line)
            out.append("   %s: %s" % (kind, line))
            run = []
        if this:
            run.append(text.strip() or "space")
            kind = this
        elif text is not None:
            out.append('   "%s"' % text)

# Each check on one line, passed in every stage that asks for it or not; then each failed
# stage with what it heard.
out += ["", "Checks:"]
failed = 0
out.append(("FAIL  no character of a password spoken: " + "; ".join(problems)) if problems
           else "PASS  no character of a password spoken")
labels = []
for label, *_ in results:
    if label not in labels:
        labels.append(label)
details = []
for label in labels:
    these = [r for r in results if r[0] == label]
    bad = [r for r in these if not r[3]]
    failed += len(bad)
    out.append("%s  %s: %d of %d stages (%s)" % ("FAIL" if bad else "PASS", label, len(these) - len(bad), len(these),
                                                ", ".join(str(r[1]) for r in these)))
    details += ["FAIL  %s: stage %d (%s): %s" % (label, number, name, why) for _, number, name, _, why in bad]
if details:
    out += ["", "Failed stages:"] + details
text = "\n".join(out) + "\n"
if holds_long(text) or holds_run("".join(re.findall(r'"(.)"', text))):
    text = "\n".join(out[:2]) + "\n\nFAIL  no character of a password spoken: the transcript held a run of a password's characters; not written\n"
    problems.append("transcript")
open(os.environ["SRW_OUT"], "w", encoding="utf-8").write(text)
sys.stdout.write(text)
sys.exit(3 if problems else (4 if failed else 0))
EOF

if [ "$checked" != 3 ] && [ -f "$work/orca-debug.log" ]; then
  mv "$work/orca-debug.log" "$kept_log"
  echo "screen-reader-walk: the reader's debug log in $kept_log"
fi
if [ "$checked" = 0 ] && [ "$walk" = 0 ]; then
  rm -rf "$work"
  echo "screen-reader-walk: transcript in $transcript; every check passed"
  exit 0
fi
echo "screen-reader-walk: transcript in $transcript; the outputs of the walk in $work" >&2
[ "$walk" = 0 ] || echo "screen-reader-walk: the walk did not reach the end of every kind (status $walk)" >&2
[ "$checked" = 3 ] && echo "screen-reader-walk: a password reached the screen reader" >&2
[ "$checked" = 4 ] && echo "screen-reader-walk: some checks of what was heard failed (the FAIL lines)" >&2
exit 1
