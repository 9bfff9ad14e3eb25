#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the application is built and started,
# every test runs under AddressSanitizer and UndefinedBehaviorSanitizer, then the bounded fuzz
# runs. LUMORA_SKIP_SANITIZE=1 runs the tests in the normal build instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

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

# The normal build proves that the application builds in its release configuration (NDEBUG) and
# starts: it is built alone, without optimisation or debug information (warnings are no errors, so
# optimising would check nothing more, at a quarter more compile time), in a folder of its own so
# that the start command's build/ keeps its settings. The whole suite runs once, in the sanitizer
# build below, with line tables only (-g1: reports still name file and line).
BUILD_TYPE=Release LUMORA_TARGETS=lumora phase "application build" bash "$root/scripts/build.sh" \
  "$root/build-app" -DCMAKE_CXX_FLAGS_RELEASE="-O0 -DNDEBUG"
phase "application start" bash "$root/scripts/start-check.sh" "$root/build-app/src/lumora"

if [ "${LUMORA_SKIP_SANITIZE:-0}" != 1 ]; then
  # Each test program runs whole, as one ctest test (a sanitized process start costs half a
  # second; the programs' own output names any test that fails). The libraries are shared, so
  # that each test program's link writes its own code only.
  BUILD_TYPE=Debug phase "sanitizer build" bash "$root/scripts/build.sh" "$root/build-asan" \
    -DLUMORA_SANITIZE=ON -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DLUMORA_TEST_WHOLE_PROGRAMS=ON \
    -DLUMORA_SHARED_LIBS=ON
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "sanitizer tests" ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
else
  # Without the sanitizer build the suite runs in the normal build.
  phase "test build" bash "$root/scripts/build.sh" "$root/build"
  phase tests ctest --test-dir "$root/build" --output-on-failure -j "$jobs"
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  phase fuzz bash "$root/scripts/fuzz.sh"
fi
