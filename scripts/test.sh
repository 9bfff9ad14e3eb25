#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the normal build, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the bounded fuzz runs.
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

phase build bash "$root/scripts/build.sh" "$root/build"
phase tests ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

if [ "${LUMORA_SKIP_SANITIZE:-0}" != 1 ]; then
  BUILD_TYPE=Debug phase "sanitizer build" bash "$root/scripts/build.sh" "$root/build-asan" \
    -DLUMORA_SANITIZE=ON
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    phase "sanitizer tests" ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  phase fuzz bash "$root/scripts/fuzz.sh"
fi
