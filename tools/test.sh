#!/usr/bin/env bash
# Builds clipdemo five ways and runs every test: the optimised build's unit, widget,
# end-to-end, soak and package tests and the style checks; the library and the form with no
# toolkit at all, on the headless backend; the page's tests in headless
# Chromium, beside the optimised build's picture; the unit and widget tests again under
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer; and the fuzz targets for a
# bounded time from the kept corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh

jobs=$(nproc)
fuzz_seconds=${CLIPDEMO_FUZZ_SECONDS:-60}

echo "== optimised build and tests"
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"

echo "== the layers alone: no toolkit, the form on the headless backend"
cmake --preset headless >/dev/null
cmake --build --preset headless -j "$jobs"
ctest --preset headless -j "$jobs"

echo "== the page, in a browser"
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

echo "== style"
./tools/check-style.sh build/default

echo "== sanitizer build and tests"
cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== fuzzing, ${fuzz_seconds}s a target"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
for target in clip_fuzzer canvas_fuzzer layout_fuzzer; do
  [ -x "build/fuzz/fuzz/$target" ] || { echo "$target was not built"; exit 1; }
  corpus="build/fuzz/corpus-$target"
  rm -rf "$corpus" && mkdir -p "$corpus"
  cp fuzz/corpus/"${target%_fuzzer}"/* "$corpus"/
  log="build/fuzz/$target.log"
  rc=0
  QT_QPA_PLATFORM=offscreen "build/fuzz/fuzz/$target" -max_total_time="$fuzz_seconds" \
    -print_final_stats=1 "$corpus" >"$log" 2>&1 || rc=$?
  grep -E '^Done|stat::number_of_executed_units|ERROR|SUMMARY' "$log" || true
  [ "$rc" -eq 0 ] || { tail -n 40 "$log"; echo "$target found a fault (log: $log)"; exit 1; }
done
echo "all tests passed"
