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
targets=()
for t in ${LUMORA_TARGETS:-}; do targets+=(--target "$t"); done
TIMEFORMAT="-- configure: %0R s wall, %0U s user + %0S s sys"
time cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} "$@" >/dev/null
TIMEFORMAT="-- compile and link: %0R s wall, %0U s user + %0S s sys"
time cmake --build "$dir" -j "$jobs" "${targets[@]}"
