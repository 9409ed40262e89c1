#!/usr/bin/env bash
# The project's sources against .clang-format and .clang-tidy; exits non-zero on any finding.
# Usage: tools/check-style.sh BUILD_DIR (a configured build with compile_commands.json)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory with compile_commands.json}
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
mapfile -t units < <(git ls-files -- '*.cpp' ':!platform/web/*' ':!site/*')
# The browser backend and the page, tidied for their own target against Emscripten's headers.
mapfile -t web_units < <(git ls-files -- 'platform/web/*.cpp' 'site/*.cpp')
web_sysroot=/usr/share/emscripten/cache/sysroot

status=0
if ! clang-format --dry-run --Werror "${sources[@]}"; then
  echo "clang-format: the files above differ from .clang-format (run clang-format -i)"
  status=1
fi
# One clang-tidy per core; each unit's headers come along through HeaderFilterRegex.
if ! printf '%s\n' "${units[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet 2>/dev/null; then
  echo "clang-tidy: findings above"
  status=1
fi
if [ -d "$web_sysroot" ] && ! printf '%s\n' "${web_units[@]}" |
  xargs -P "$(nproc)" -n 4 sh -c 'clang-tidy --quiet "$@" -- -std=c++20 -I. -fexceptions \
    --target=wasm32-unknown-emscripten --sysroot='"$web_sysroot"' \
    -Xclang -iwithsysroot/include/compat -DEMSCRIPTEN -D__EMSCRIPTEN__ \
    -D_LIBCPP_ABI_VERSION=2' clang-tidy 2>/dev/null; then
  echo "clang-tidy (browser backend): findings above"
  status=1
fi
[ "$status" -eq 0 ] && echo "style: ${#sources[@]} files clean"
exit "$status"
