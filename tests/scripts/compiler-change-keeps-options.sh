#!/usr/bin/env bash
# scripts/build.sh given another compiler than the one a build folder was configured with
# configures it anew with every option given, as CMake alone would drop them; the same folder
# built again with no option keeps what it was configured with.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
configure() { CCACHE_DISABLE=1 LUMORA_TARGETS=help bash "$root/scripts/build.sh" "$tmp/b" "$@" > "$tmp/log" 2>&1 ||
  { echo "FAIL: configure $*:"; tail -20 "$tmp/log"; exit 1; }; }
cached() { sed -n "s/^$1:[A-Z]*=//p" "$tmp/b/CMakeCache.txt"; }
configure -DCMAKE_CXX_COMPILER=g++ -DLUMORA_SANITIZE=ON
[ "$(cached LUMORA_SANITIZE)" = ON ] || { echo "FAIL: the first configure lost its option"; exit 1; }
configure -DCMAKE_CXX_COMPILER=clang++-14 -DLUMORA_SANITIZE=ON -DLUMORA_SHARED_LIBS=ON
[ "$(cached CMAKE_CXX_COMPILER)" = "$(command -v clang++-14)" ] || { echo "FAIL: compiler $(cached CMAKE_CXX_COMPILER)"; exit 1; }
for option in LUMORA_SANITIZE LUMORA_SHARED_LIBS; do
  [ "$(cached $option)" = ON ] || { echo "FAIL: $option is $(cached $option) after the change of compiler"; exit 1; }
done
# The folder built again and again with no option given keeps those it was configured with.
for again in 1 2; do
  configure
  for option in LUMORA_SANITIZE LUMORA_SHARED_LIBS; do
    [ "$(cached $option)" = ON ] || { echo "FAIL: $option is $(cached $option) when the folder was built again ($again)"; exit 1; }
  done
done
echo "ok: a change of compiler keeps the options given, and a build again the options it had"
