#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and fuzzes each for the seconds
# given (default 60), from its seeds in fuzz/corpus/<target>/ and the generated long-line seeds.
# New inputs go to build-fuzz/new-inputs/<target>/, a fault's input to build-fuzz/findings/.
# A slow input counts as a fault: 10 s under the sanitizers, which slow the searches about
# sixfold, is near 2 s in the ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds="${1:-60}"
root="$PWD"
build="$root/build-fuzz"
CC=clang CXX=clang++ cmake -S . -B "$build" -DLOTTO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=()
for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" _fuzz.cpp)"); done
cmake --build "$build" -j4 --target "${targets[@]/#/fuzz_}" >/dev/null
bash fuzz/generate_seeds.sh "$build/generated"
mkdir -p "$build/findings"

for target in "${targets[@]}"; do
  # A search's time grows with the lines: short inputs let the fuzzer try many more kinds of
  # draws in its time; the long seeds are replayed whole by the tests. Lines of nearly every
  # number take a search that keys five numbers a few hundred milliseconds, where most inputs
  # take one: the fuzzer picks fast inputs more often to mutate, or those would take most of
  # its time.
  limits=()
  [ "$target" = search ] && limits=(-max_len=4096 -entropic_scale_per_exec_time=1)
  mkdir -p "$build/new-inputs/$target"
  echo "== $target: $seconds s"
  # Paths are absolute: the history target works in a folder of its own.
  "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 "${limits[@]}" \
    -print_final_stats=1 -dict="$root/fuzz/draw_lines.dict" -artifact_prefix="$build/findings/$target-" \
    "$build/new-inputs/$target" "$root/fuzz/corpus/$target" "$build/generated/$target" \
    >"$build/fuzz-$target.log" 2>&1 || { tail -60 "$build/fuzz-$target.log"; exit 1; }
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec|slowest_unit_time_sec|peak_rss_mb)' "$build/fuzz-$target.log"
done
