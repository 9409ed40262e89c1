#!/usr/bin/env bash
# Builds the page (build/web/site/, a static site) and serves it on 127.0.0.1:8000, or on the
# port given as the first argument.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/setup.sh --web
cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)" --target site
port=${1:-8000}
echo "clipdemo in a browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web/site
