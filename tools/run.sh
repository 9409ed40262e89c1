#!/usr/bin/env bash
# Builds clipdemo (optimised) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh --run-only
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"
exec ./build/run/window/clipdemo "$@"
