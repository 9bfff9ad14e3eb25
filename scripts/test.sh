#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the application and every test are built
# with AddressSanitizer and UndefinedBehaviorSanitizer, the application is started, every test
# runs, then the bounded fuzz runs. LUMORA_SKIP_SANITIZE=1 runs the tests in the normal build instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"
# The include order of the source folders first: it costs nothing and names the file at fault.
python3 "$root/scripts/check-layers.py"

export QT_QPA_PLATFORM=offscreen
jobs=${LUMORA_JOBS:-$(nproc)}

# Each phase reports its wall and CPU time (the compilers' and tests' included).
phase() {
  local name=$1 TIMEFORMAT
  shift
  echo "== $name"
  TIMEFORMAT="-- $name: %0R s wall, %0U s user + %0S s sys"
  time "$@"
}

if [ "${LUMORA_SKIP_SANITIZE:-0}" != 1 ]; then
  # Each test program runs whole, as one ctest test (a sanitized process start costs half a
  # second; the programs' own output names any test that fails). The libraries are shared, so
  # that each test program's link writes its own code only.
  BUILD_TYPE=Debug phase "sanitizer build" bash "$root/scripts/build.sh" "$root/build-asan" \
    -DLUMORA_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DLUMORA_TEST_WHOLE_PROGRAMS=ON \
    -DLUMORA_SHARED_LIBS=ON
  # The program the suite was built with is the one started: a second, normal build of it only
  # to start it cost a fifth of the cold run.
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "application start" bash "$root/scripts/start-check.sh" "$root/build-asan/src/lumora"
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "sanitizer tests" ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
else
  # Without the sanitizer build the suite runs in the normal build.
  phase "test build" bash "$root/scripts/build.sh" "$root/build"
  phase "application start" bash "$root/scripts/start-check.sh" "$root/build/src/lumora"
  phase tests ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  phase fuzz bash "$root/scripts/fuzz.sh"
fi
