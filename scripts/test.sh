#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the application and every test are built
# with AddressSanitizer and UndefinedBehaviorSanitizer, the application is started, every test
# runs, and the bounded fuzz run goes on beside the tests, stopped once a test has failed.
# LUMORA_SKIP_SANITIZE=1 runs the tests in the normal build instead.
# The run ends with the count of the tests, "N passed, N failed" alone on a line (the gtest tests
# inside each test program, scripts/test-count.py), and whether the fuzz phase ran and passed or
# was stopped, and by which test; it exits non-zero when anything failed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
# The include order of the source folders first: it costs nothing and names the file at fault.
python3 "$root/scripts/check-layers.py"

export QT_QPA_PLATFORM=offscreen
jobs=${LUMORA_JOBS:-$(nproc)}
# The tests mostly wait, for the stand-in's answers and the roads' time limits, rather than
# compute: three run at once per job (LUMORA_TEST_JOBS sets it), each sanitized one in up to
# 1 GB of memory.
test_jobs=${LUMORA_TEST_JOBS:-$((jobs * 3))}

# Each phase reports its wall and CPU time (the compilers' and tests' included).
phase() {
  local name=$1 TIMEFORMAT
  shift
  echo "== $name"
  TIMEFORMAT="-- $name: %0R s wall, %0U s user + %0S s sys"
  time "$@"
}

# The bounded fuzz run (its build, then its fuzzing) goes on beside the tests, which mostly wait
# for the stand-in's answers and the roads' time limits: one after the other they cost a seventh
# of a cold run on two cores. Its output is shown once the tests are done; a failed test stops
# it (scripts/fuzz-beside-tests.sh).
source "$root/scripts/fuzz-beside-tests.sh"
start_fuzz_phase() {
  if [ ! -x "$root/scripts/fuzz.sh" ]; then
    fuzz="fuzz phase: not run (no scripts/fuzz.sh)"
  elif [ "${LUMORA_SKIP_FUZZ:-0}" = 1 ]; then
    fuzz="fuzz phase: not run (LUMORA_SKIP_FUZZ=1)"
  else
    start_fuzz bash -c "$(declare -f phase); phase fuzz bash \"\$0\"" "$root/scripts/fuzz.sh"
  fi
}

# The count of the tests and the fuzz phase's outcome, whatever ended the run.
tests_log=
summary() {
  # A fuzz run still going when the command ends otherwise (interrupted) ends with it.
  if [ -n "$fuzz_pid" ]; then
    stop_fuzz "as the command ended" || true
    finish_fuzz || true
  fi
  if [ -n "$tests_log" ] && [ -f "$tests_log" ]; then
    python3 "$root/scripts/test-count.py" "$tests_log"
  else
    echo "tests not run"
  fi
  echo "$fuzz"
}
trap summary EXIT

tests_rc=0
if [ "${LUMORA_SKIP_SANITIZE:-0}" != 1 ]; then
  # Each test program runs whole, as one ctest test, the long ones in shards (a sanitized
  # process start costs half a second; the programs' own output names any test that fails). The
  # libraries are shared, so that each test program's link writes its own code only. Clang
  # builds it, as every build: unoptimised and sanitized it compiles the same units in half the
  # CPU time GCC takes (docs/benchmarks.md).
  BUILD_TYPE=Debug phase "sanitizer build" bash "$root/scripts/build.sh" "$root/build-asan" \
    -DLUMORA_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DLUMORA_TEST_WHOLE_PROGRAMS=ON \
    -DLUMORA_SHARED_LIBS=ON
  # The program the suite was built with is the one started: a second, normal build of it only
  # to start it cost a fifth of the cold run.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "application start" bash "$root/scripts/start-check.sh" "$root/build-asan/src/lumora"
  tests_log=$root/build-asan/Testing/Temporary/LastTest.log
  rm -f "$tests_log"
  start_fuzz_phase
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "sanitizer tests" run_tests ctest --test-dir "$root/build-asan" --output-on-failure -j "$test_jobs" || tests_rc=$?
else
  # Without the sanitizer build the suite runs in the normal build.
  phase "test build" bash "$root/scripts/build.sh" "$root/build"
  phase "application start" bash "$root/scripts/start-check.sh" "$root/build/src/lumora"
  tests_log=$root/build/Testing/Temporary/LastTest.log
  rm -f "$tests_log"
  start_fuzz_phase
  phase tests run_tests ctest --test-dir "$root/build" --output-on-failure -j "$test_jobs" || tests_rc=$?
fi

fuzz_rc=0
finish_fuzz || fuzz_rc=$?
if [ "$tests_rc" != 0 ]; then
  exit "$tests_rc"
fi
exit "$fuzz_rc"
