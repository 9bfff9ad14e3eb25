#!/usr/bin/env bash
# Builds the fuzz target of the JSON record readers with libFuzzer and runs it for a bounded
# time on seeds made from the model test fixtures. LUMORA_FUZZ_SECONDS sets the time (60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${LUMORA_FUZZ_DIR:-$root/build-fuzz}
seconds=${LUMORA_FUZZ_SECONDS:-60}
mkdir -p "$out/corpus"

# Every model source goes in (raw records included), so a new record needs no edit here.
mapfile -t sources < <(find "$root/src/models" -name '*.cpp' | sort)
echo "-- building models_fuzz"
clang++-14 -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined \
  -fno-sanitize-recover=undefined -I"$root/src" $(pkg-config --cflags Qt6Core) \
  "$root/fuzz/models_fuzz.cpp" "${sources[@]}" $(pkg-config --libs Qt6Core) \
  -o "$out/models_fuzz"

rm -rf "$out/seeds" "$out/seeds-raw"
python3 "$root/fuzz/make_seeds.py" "$out/models_fuzz" "$root/tests/models/fixtures" "$out/seeds"
python3 "$root/fuzz/make_seeds.py" "$out/models_fuzz" "$root/tests/models/raw/fixtures" \
  "$out/seeds-raw"

echo "-- fuzzing the record readers for ${seconds}s"
# libFuzzer's progress goes to a log; its tail is shown, the whole of it when a run fails.
if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$out/models_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$out/" "$out/corpus" "$out/seeds" "$out/seeds-raw" > "$out/fuzz.log" 2>&1; then
  grep -E '^(Done|#[0-9]+ +DONE)' "$out/fuzz.log" | tail -2 || true
else
  status=$?
  tail -n 80 "$out/fuzz.log"
  echo "models_fuzz failed; the input is saved under $out/" >&2
  exit $status
fi
