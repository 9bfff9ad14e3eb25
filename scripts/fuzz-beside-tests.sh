# shellcheck shell=bash
# The bounded fuzz run beside the tests, sourced by scripts/test.sh. The fuzz run goes in a
# process group of its own, so that it can be stopped with all it started: once a test has
# failed the command fails whatever the fuzz run finds, and the rest of the run would only hold
# the tests' cores and keep CI waiting. $fuzz is the fuzz phase's line of the summary.
# shellcheck disable=SC2034 # read by the script that sources this one
fuzz="fuzz phase: not run"
fuzz_pid=
fuzz_out=
fuzz_stop=

# start_fuzz COMMAND...: starts COMMAND beside what follows; its output is kept for finish_fuzz.
start_fuzz() {
  fuzz_out=$(mktemp)
  fuzz_stop=$fuzz_out.stopped
  fuzz="fuzz phase: ran, failed"
  # A background child of a shell without job control is no group leader, so setsid makes the
  # group in the same process: its id is $!.
  setsid "$@" > "$fuzz_out" 2>&1 &
  fuzz_pid=$!
}

# Stops the fuzz run, if it still runs, for the reason given; true when it was stopped.
stop_fuzz() {
  [ -n "$fuzz_pid" ] && kill -TERM -- "-$fuzz_pid" 2>/dev/null || return 1
  printf '%s\n' "$1" > "$fuzz_stop"
}

# run_tests COMMAND...: runs a ctest COMMAND, its output shown as it comes, and stops the fuzz
# run at the first test that ctest reports failed; returns the command's status.
run_tests() {
  "$@" | {
    local line
    while IFS= read -r line; do
      printf '%s\n' "$line"
      if [ ! -e "$fuzz_stop" ] &&
        [[ $line =~ ^\ *[0-9]+/[0-9]+\ Test\ +#[0-9]+:\ ([^ ]+)\ .*\*\*\*(Failed|Exception|Timeout|Not\ Run) ]]; then
        stop_fuzz "once ${BASH_REMATCH[1]} had failed" || true
      fi
    done
  }
  return "${PIPESTATUS[0]}"
}

# Waits for the fuzz run and sets $fuzz. A run stopped by a failed test says so and shows
# nothing of its output, which ends wherever it was stopped; a run that ended by itself shows
# its output and returns its status.
finish_fuzz() {
  [ -n "$fuzz_pid" ] || return 0
  local rc=0
  wait "$fuzz_pid" || rc=$?
  fuzz_pid=
  # 143: ended by SIGTERM. A run that had just ended by itself when the kill came keeps its own
  # outcome.
  if [ "$rc" = 143 ] && [ -e "$fuzz_stop" ]; then
    fuzz="fuzz phase: stopped $(cat "$fuzz_stop")"
    rc=0
  else
    cat "$fuzz_out"
    [ "$rc" != 0 ] || fuzz="fuzz phase: ran, passed"
  fi
  rm -f "$fuzz_out" "$fuzz_stop"
  return "$rc"
}
