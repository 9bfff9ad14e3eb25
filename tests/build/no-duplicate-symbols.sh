#!/bin/sh
# Two files defining the same function land in different objects of the static libraries, and
# the linker silently takes whichever it meets first. Fail on any strong symbol defined twice.
# Shared libraries each define the linker's own start and end marks; those are no code of ours.
set -eu
dups=$(for lib in "$@"; do nm --defined-only "$lib" | awk '$2 ~ /^[TDBR]$/ {print $3}'; done |
  grep -v -x -E '_init|_fini|_edata|_end|__bss_start' | sort | uniq -d)
if [ -n "$dups" ]; then
  echo "defined more than once:"
  echo "$dups" | c++filt
  exit 1
fi
