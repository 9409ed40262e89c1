#!/usr/bin/env bash
# The project's sources against .clang-format and .clang-tidy; exits non-zero on any finding.
# Usage: tools/check-style.sh BUILD_DIR (a configured build with compile_commands.json)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?build directory with compile_commands.json}
mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
mapfile -t units < <(git ls-files -- '*.cpp')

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
[ "$status" -eq 0 ] && echo "style: ${#sources[@]} files clean"
exit "$status"
