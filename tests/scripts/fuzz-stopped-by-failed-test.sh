#!/usr/bin/env bash
# The fuzz run beside the tests (scripts/fuzz-beside-tests.sh), tried with ctest on a test list
# of its own and a stand-in fuzz run: a failed test stops the fuzz run with all it started, and
# the summary's fuzz line says so and by which test; a fuzz run that ended before the failure,
# or beside tests that pass, keeps its own outcome and output.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'kill "$(cat "$tmp/child" 2>/dev/null)" 2>/dev/null || true; rm -rf "$tmp"' EXIT
source "$root/scripts/fuzz-beside-tests.sh"

# A ctest folder holding the given tests: NAME COMMAND, one pair a line.
tests_in() {
  local dir=$1 name command
  mkdir -p "$dir"
  : > "$dir/CTestTestfile.cmake"
  while read -r name command; do
    echo "add_test($name sh -c \"$command\")" >> "$dir/CTestTestfile.cmake"
  done
}
fail() { echo "FAIL: $*"; exit 1; }

# A failed test, while the fuzz run (a shell and its child) still runs: both are stopped.
tests_in "$tmp/failing" <<'EOF'
passes true
breaks exit 1
EOF
start_fuzz sh -c 'sleep 60 & echo $! > "$1"; echo fuzzing; wait' _ "$tmp/child"
until [ -s "$tmp/child" ]; do sleep 0.1; done
rc=0
run_tests ctest --test-dir "$tmp/failing" -j 1 > "$tmp/out" 2>&1 || rc=$?
[ "$rc" != 0 ] || fail "the failed test's status was lost"
grep -q 'breaks .*\*\*\*Failed' "$tmp/out" || fail "ctest's lines were not passed on: $(cat "$tmp/out")"
finish_fuzz > "$tmp/fuzz-out" || fail "a stopped fuzz run counted as failed"
[ "$fuzz" = "fuzz phase: stopped once breaks had failed" ] || fail "fuzz line: $fuzz"
# The child, left to init by the stopped shell, is gone once its signal has been dealt with.
for ((i = 0; i < 300; i++)); do kill -0 "$(cat "$tmp/child")" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$(cat "$tmp/child")" 2>/dev/null || fail "the fuzz run's child still runs 30 s after"
! grep -q fuzzing "$tmp/fuzz-out" || fail "a stopped run's output was shown"

# A fuzz run that ended before a test failed keeps its outcome, passed or failed.
for outcome in 0 3; do
  start_fuzz sh -c "echo fuzzed; exit $outcome"
  tests_in "$tmp/late-$outcome" <<EOF
breaks "while kill -0 $fuzz_pid 2>/dev/null; do sleep 0.1; done; exit 1"
EOF
  run_tests ctest --test-dir "$tmp/late-$outcome" > "$tmp/out" 2>&1 || true
  rc=0
  finish_fuzz > "$tmp/fuzz-out" || rc=$?
  [ "$rc" = "$outcome" ] || fail "a fuzz run that ended with $outcome returned $rc"
  want="fuzz phase: ran, passed"
  [ "$outcome" = 0 ] || want="fuzz phase: ran, failed"
  [ "$fuzz" = "$want" ] || fail "fuzz line after a run that ended with $outcome: $fuzz"
  grep -qx fuzzed "$tmp/fuzz-out" || fail "the fuzz run's output was not shown"
done

# Tests that pass leave the fuzz run to its end.
tests_in "$tmp/passing" <<'EOF'
passes true
EOF
start_fuzz sh -c 'until [ -e "$1" ]; do sleep 0.1; done; echo fuzzed' _ "$tmp/tests-done"
run_tests ctest --test-dir "$tmp/passing" > "$tmp/out" 2>&1 || fail "passing tests failed: $(cat "$tmp/out")"
touch "$tmp/tests-done"
finish_fuzz > "$tmp/fuzz-out" || fail "the fuzz run failed"
[ "$fuzz" = "fuzz phase: ran, passed" ] || fail "fuzz line beside passing tests: $fuzz"
grep -qx fuzzed "$tmp/fuzz-out" || fail "the fuzz run's output was not shown"
echo "ok: a failed test stops the fuzz run, and the fuzz line says which"
