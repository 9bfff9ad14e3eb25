#!/usr/bin/env bash
# Installs what is needed, builds, and runs every test: the normal build, then the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, then the bounded fuzz runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/deps.sh"

export QT_QPA_PLATFORM=offscreen
jobs=${LUMORA_JOBS:-$(nproc)}

echo "== build"
bash "$root/scripts/build.sh" "$root/build"
echo "== tests"
(cd "$root/build" && ctest --output-on-failure -j "$jobs")

if [ "${LUMORA_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer build"
  BUILD_TYPE=Debug bash "$root/scripts/build.sh" "$root/build-asan" -DLUMORA_SANITIZE=ON
  echo "== sanitizer tests"
  (cd "$root/build-asan" && ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 \
     UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --output-on-failure -j "$jobs")
fi

if [ -x "$root/scripts/fuzz.sh" ] && [ "${LUMORA_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzz"
  bash "$root/scripts/fuzz.sh"
fi
