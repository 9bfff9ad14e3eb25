#!/usr/bin/env bash
# Walks the program by keys alone under Debian's screen reader and writes what the reader would
# have spoken into build/screen-reader-walk.txt: from the login (a wrong password first, then the
# right one), the office and the OTP, to the land book 00008 found from "Buku Tanah", its
# evaluation, "Verifikasi", the first entry's record page ticked, and back to the list.
# Everything runs privately: a D-Bus session with the accessibility bus and its own keyring, a
# virtual X display, the stand-in service on free ports. The reader needs no speech server: what
# it would speak is read from its debug log. The walk fails when any run of the typed passwords'
# characters shows in that log or in the transcript; the log is kept in the build folder only
# when it holds none. A developer's tool (run as root on Debian 12): it installs the reader.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build
work=$build/screen-reader-walk
transcript=$build/screen-reader-walk.txt
kept_log=$build/screen-reader-walk.orca-debug.log

# The stand-in's test officer. The wrong password is typed first, to hear the failure notice.
user=petugas
password=Uji-Petugas-1
wrong_password=Uji-Petugas-9
otp=246810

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

  lines() { wc -l <"$log"; }
  # Whether the log has a line matching $2 after line $1, waiting up to $3 seconds.
  seen_since() {
    local from=$1 pattern=$2 i
    for ((i = 0; i < $3 * 4; i++)); do
      tail -n +"$((from + 1))" "$log" | grep -qE -- "$pattern" && return 0
      sleep 0.25
    done
    return 1
  }
  step() { printf '%s\t%s\n' "$(date +%H:%M:%S.%6N)" "$1" >>"$steps"; }
  key() { xdotool key --delay 100 "$@"; sleep 1.2; }
  # Types stdin at an officer's pace; the text stays off the command line.
  typed() { xdotool type --delay 160 --file -; sleep 1; }
  # Presses $3 (Tab) until an object matching $1 ("[role | name]") takes the focus, at most $2 times.
  move_to() {
    local target=$1 tries=$2 press=${3:-Tab} i n
    for ((i = 0; i < tries; i++)); do
      n=$(lines)
      xdotool key "$press"
      seen_since "$n" "state-changed:focused for ($target).*\(1, " 3 && { sleep 1; return 0; }
    done
    echo "screen-reader-walk: $press did not reach $target" >&2
    return 1
  }

  # The reader with its own preferences (its defaults) and its debug log; speech-dispatcher is
  # not started, the log records every utterance all the same. The reader writes its log to a
  # terminal line by line only, so that the walk can follow it: it gets one from script(1).
  mkdir -p "$work/orca-prefs"
  : >"$log"
  SPEECHD_CMD=/bin/false script -qfc "orca --user-prefs $(printf %q "$work/orca-prefs") --debug-file /dev/tty --disable braille" \
    /dev/null </dev/null >"$log" 2>&1 &
  pids+=($!)
  seen_since 0 "ORCA: Initialized" 30 || { echo "screen-reader-walk: the screen reader did not start" >&2; exit 1; }

  (cd "$build/src" && QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./lumora) >"$work/program.out" 2>&1 &
  pids+=($!)
  window=$(timeout 60 xdotool search --sync --onlyvisible --class lumora | head -n1) ||
    { echo "screen-reader-walk: the program's window did not appear" >&2; exit 1; }
  sleep 2
  step "the login window takes the focus"
  xdotool windowfocus --sync "$window"
  sleep 3

  step "Tab to the user name field, type \"$user\""
  move_to "\[text \| Nama pengguna\]" 3
  printf %s "$user" | typed
  step "Tab to the password field, type a wrong password"
  key Tab
  printf %s "$wrong_password" | typed
  step "Return: the failure notice"
  key Return
  sleep 4
  step "Control+A, BackSpace, type the password"
  key ctrl+a
  key BackSpace
  printf %s "$password" | typed
  step "Return: the OTP page"
  n=$(lines)
  xdotool key Return
  seen_since "$n" "OTP-Authenticator" 20 || echo "screen-reader-walk: no OTP page seen" >&2
  sleep 3

  step "Tab to the office choice, Space, type \"Kota Arunika\", Down, Return"
  key Tab
  key space
  printf %s "Kota Arunika" | typed
  key Down
  key Return
  sleep 1
  step "Tab to the OTP field, type the OTP"
  key Tab
  printf %s "$otp" | typed
  step "Return: the home page"
  n=$(lines)
  xdotool key Return
  seen_since "$n" "Buku Tanah" 20 || echo "screen-reader-walk: no home page seen" >&2
  sleep 4

  step "Tab to \"Buku Tanah\""
  move_to "\[push button \| Buku Tanah\]" 4
  step "Return: the search card"
  n=$(lines)
  xdotool key Return
  seen_since "$n" "Nomor Hak" 20 || echo "screen-reader-walk: no search card seen" >&2
  sleep 3
  step "Shift+Tab to \"Nama Desa\", Space, type \"Sukamaju\", Down, Return"
  key shift+Tab
  key space
  printf %s "Sukamaju" | typed
  key Down
  key Return
  step "Tab to \"Nomor Hak\", type 8"
  key Tab
  printf %s 8 | typed
  step "Return: the search"
  key Return
  sleep 5
  step "Tab to the result list"
  move_to "\[list \| Hasil pencarian\]|\[list item \| [^]]*00008" 4
  step "Return on the row: the evaluation"
  n=$(lines)
  xdotool key Return
  seen_since "$n" "Skor validitas" 30 || echo "screen-reader-walk: no evaluation seen" >&2
  sleep 4
  step "Tab to \"Verifikasi\""
  move_to "\[push button \| Verifikasi\]" 8
  step "Return on \"Verifikasi\": the verification list"
  n=$(lines)
  xdotool key Return
  if ! seen_since "$n" "Daftar catatan" 5; then
    step "Return did nothing: Space on \"Verifikasi\""
    n=$(lines)
    xdotool key space
    seen_since "$n" "Daftar catatan" 10 || echo "screen-reader-walk: no verification list seen" >&2
  fi
  sleep 3
  step "Home: the first entry"
  key Home
  step "Return: its record page"
  key Return
  sleep 3
  step "Space: tick"
  key space
  sleep 2
  step "Escape: back to the list"
  key Escape
  sleep 3
  step "end"
  exit 0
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

rm -rf "$work" "$transcript" "$kept_log"
mkdir -p "$work"
out=$work/standin.out
source "$root/scripts/standin-app.sh"
# The reader's log goes whatever happens; the program's and the reader's outputs stay for a look.
trap 'kill "${standin:-}" 2>/dev/null || true; rm -f "$work/orca-debug.log"' EXIT
start_standin screen-reader-walk "$certs" "$out" "$work/standin.err"
write_app_settings "$build" "$certs"

echo "screen-reader-walk: walking the program under $reader (about two minutes)"
walk=0
timeout 420 sh "$root/scripts/with-keyring.sh" bash "$0" --inside || walk=$?
kill "$standin" 2>/dev/null || true

# What the reader spoke, step by step, and whether any run of a password's characters shows in
# the log or the transcript. Runs found are reported by place and count, never by their text.
checked=0
SRW_LOG=$work/orca-debug.log SRW_STEPS=$work/steps.tsv SRW_OUT=$transcript SRW_READER=$reader \
  SRW_PROGRAM="$(git -C "$root" describe --always --dirty 2>/dev/null || echo unknown)" \
  SRW_SECRETS="$password"$'\n'"$wrong_password" SRW_PUBLIC="$user" python3 - <<'EOF' || checked=$?
import os, re, sys

log = open(os.environ["SRW_LOG"], encoding="utf-8", errors="replace").read().replace("\r", "")
secrets = [s for s in os.environ["SRW_SECRETS"].split("\n") if s]
public = os.environ["SRW_PUBLIC"]
steps = []
for line in open(os.environ["SRW_STEPS"], encoding="utf-8") if os.path.exists(os.environ["SRW_STEPS"]) else []:
    when, name = line.rstrip("\n").split("\t", 1)
    steps.append((when, name))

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

def step_of(when):
    name = "before the walk"
    for start, step in steps:
        if start <= when:
            name = step
    return name

problems = []
lines_with_runs = [l for l in log.splitlines() if holds_long(l)]
if lines_with_runs:
    problems.append("%d debug-log lines hold a run of a password's characters" % len(lines_with_runs))
spoken_singles = "".join(t.strip() for _, t, _ in speech if len(t.strip()) == 1)
if holds_run(spoken_singles):
    places = sorted({step_of(w) for w, t, _ in speech if len(t.strip()) == 1 and t.strip() in secret_chars
                     and "password" in step_of(w)})
    problems.append("the reader spoke a password character by character (%s)" % "; ".join(places))
if holds_run("".join(e for e in events if len(e) == 1)):
    problems.append("the program's text events carried a password character by character")

# The transcript: each step with what was heard during it.
out = ["Screen reader walk by keys alone: %s (Debian), its debug log; program %s" %
       (os.environ["SRW_READER"], os.environ["SRW_PROGRAM"]), ""]
by_step = {}
order = []
for when, text, echo in speech:
    step = step_of(when)
    if step not in by_step:
        by_step[step] = []
        order.append(step)
    t = text.strip()
    if holds_long(text):
        text, echo = "<text of a password>", False
    elif len(t) == 1 and t in secret_chars and "password" in step:
        text = "<a password character>" + text[len(text.rstrip()):]
    by_step[step].append((text, echo))
number = 0
for start, step in steps:
    if step == "end":
        continue
    number += 1
    out.append("%d. %s" % (number, step))
    heard = by_step.get(step, [])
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
if "before the walk" in by_step:
    out.insert(2, "0. before the walk: " + " | ".join('"%s"' % t for t, _ in by_step["before the walk"]))
ticked = re.search(r"object:state-changed:checked for \[check box \|.*\(1, ", log) is not None
out.append("")
out.append("ticked entry reached: %s" % ("yes" if ticked else "NO"))
for p in problems:
    out.append("PASSWORD HEARD: " + p)
text = "\n".join(out) + "\n"
if holds_long(text) or holds_run("".join(re.findall(r'"(.)"', text))):
    text = "\n".join(out[:2]) + "\n\nPASSWORD HEARD: the transcript held a run of a password's characters; not written\n"
    problems.append("transcript")
open(os.environ["SRW_OUT"], "w", encoding="utf-8").write(text)
sys.stdout.write(text)
sys.exit(3 if problems else (0 if ticked else 2))
EOF

if [ "$checked" = 0 ] && [ "$walk" = 0 ]; then
  mv "$work/orca-debug.log" "$kept_log"
  rm -rf "$work"
  echo "screen-reader-walk: transcript in $transcript, the reader's debug log in $kept_log"
  exit 0
fi
echo "screen-reader-walk: transcript in $transcript; the outputs of the walk in $work" >&2
[ "$walk" = 0 ] || echo "screen-reader-walk: the walk ended with status $walk" >&2
[ "$checked" = 3 ] && echo "screen-reader-walk: a password reached the screen reader" >&2
[ "$checked" = 2 ] && echo "screen-reader-walk: the walk did not reach a ticked entry" >&2
exit 1
