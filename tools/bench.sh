#!/usr/bin/env bash
# Builds the optimised preset and runs every benchmark: clipping, press, line and Clear beside
# their peers (Google Benchmark), then start-up time and memory beside a minimal Qt window, a
# --points replay with the pass view beside the same replay without it, marking a class of 30
# programs beside running them alone, and the page's press, load and size figures in headless
# Chromium beside its peers.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target clipdemo_bench clipdemo_headless_bench clipdemo_first_frame minimal_window \
  clipdemo_replay_done cliptrace
echo "== $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs)"
./build/default/bench/clipdemo_bench --benchmark_min_time=0.5 "$@"
./build/default/bench/clipdemo_headless_bench --benchmark_min_time=0.5 "$@"
./bench/startup.sh build/default 25
./bench/replay.sh build/default 9
/usr/bin/python3 bench/class_bench.py build/default/cliptrace/cliptrace

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
/usr/bin/python3 bench/web/web_bench.py build/web
