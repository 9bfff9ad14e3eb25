#!/usr/bin/env bash
# Builds the fuzz target of the JSON record readers with libFuzzer and runs it for a bounded
# time on seeds made from the model test fixtures. LUMORA_FUZZ_SECONDS sets the time (60).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${LUMORA_FUZZ_DIR:-$root/build-fuzz}
seconds=${LUMORA_FUZZ_SECONDS:-60}
mkdir -p "$out/corpus"

# Every model source goes in (raw records included), so a new record needs no edit here.
mapfile -t all < <(find "$root/src/models" -name '*.cpp' | sort)
# The sources that hold the code of every raw-record class take longest: each is a unit of its
# own and starts first, so that the last to finish is not one of them. The others are compiled
# a folder's eight at a time, as the main build's unity batches do, so that the headers they
# share are read and their code generated once per batch.
mapfile -t sources < <(grep -l LUMORA_ALL_RAW_RECORDS "${all[@]}")
mkdir -p "$out/unity"
rm -f "$out"/unity/*.cpp
batch=0
while IFS= read -r dir; do
  mapfile -t here < <(grep -L LUMORA_ALL_RAW_RECORDS "${all[@]}" | grep -x "$dir/[^/]*")
  for ((i = 0; i < ${#here[@]}; i += 8)); do
    unit="$out/unity/batch_$batch.cpp"
    printf '#include "%s"\n' "${here[@]:i:8}" > "$unit"
    sources+=("$unit")
    batch=$((batch + 1))
  done
done < <(printf '%s\n' "${all[@]}" | xargs -n1 dirname | sort -u)
echo "-- building models_fuzz"
# One object per source, in parallel and through ccache, so a rebuild costs little.
launcher=$(command -v ccache || true)
export CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
flags=(-std=c++20 -g1 -O1 -fPIC -fsanitize=fuzzer-no-link,address,undefined
  -fno-sanitize-recover=undefined -I"$root/src" $(pkg-config --cflags Qt6Core simdjson))
mkdir -p "$out/obj"
compile() {
  local src=$1 obj
  obj="$out/obj/$(echo "${src#$root/}" | tr '/' '_').o"
  # shellcheck disable=SC2086
  $launcher clang++-14 $FUZZ_FLAGS -c "$src" -o "$obj" && echo "$obj"
}
export -f compile
export root out launcher FUZZ_FLAGS="${flags[*]}"
objects=()
while IFS= read -r o; do objects+=("$o"); done < <(
  printf '%s\n' "$root/fuzz/models_fuzz.cpp" "${sources[@]}" |
    xargs -P "$(nproc)" -I{} bash -c 'compile "$1"' _ {})
[ "${#objects[@]}" -eq $(( ${#sources[@]} + 1 )) ] || { echo "models_fuzz: a source did not compile" >&2; exit 1; }
clang++-14 -fsanitize=fuzzer,address,undefined "${objects[@]}" $(pkg-config --libs Qt6Core simdjson) \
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
