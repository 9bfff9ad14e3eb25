#!/usr/bin/env bash
# Configures and builds into $1 (default build/); further arguments go to CMake.
# LUMORA_TARGETS (space-separated) builds only those targets and what they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-$root/build}
shift || true
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1 CCACHE_COMPRESS=1
# What ccache needs to cache the units that use the precompiled headers.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
jobs=${LUMORA_JOBS:-$(nproc)}
# Every build is Clang's (LUMORA_CXX names another), so that the tests run the code the program
# ships with; a -DCMAKE_CXX_COMPILER given here wins. CMake is given its full path, which it
# keeps, so that the next build of the folder finds the same compiler there.
compiler=${LUMORA_CXX:-clang++-14}
for arg in "$@"; do
  case $arg in -DCMAKE_CXX_COMPILER=*) compiler=${arg#*=} ;; esac
done
want=$(command -v "$compiler" || echo "$compiler")
set -- "$@" -DCMAKE_CXX_COMPILER="$want"
# With a change of compiler CMake deletes its cache and configures again without the options
# given: a folder configured with another compiler than the one asked for starts anew.
if [ -f "$dir/CMakeCache.txt" ]; then
  cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt")
  if [ "$(command -v "$cached" || echo "$cached")" != "$want" ]; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
fi
targets=()
for t in ${LUMORA_TARGETS:-}; do targets+=(--target "$t"); done
TIMEFORMAT="-- configure: %0R s wall, %0U s user + %0S s sys"
time cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
TIMEFORMAT="-- compile and link: %0R s wall, %0U s user + %0S s sys"
time cmake --build "$dir" -j "$jobs" "${targets[@]}"
