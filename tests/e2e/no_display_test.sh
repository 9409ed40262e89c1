#!/usr/bin/env bash
# With nowhere to show its window, clipdemo says so in one line and exits with status 1,
# whatever extra arguments it was given; no crash, no core dump.
set -u
program=${1:?path to clipdemo}
failures=0

check() { # description, then the command's environment changes
  local what=$1 out rc lines
  shift
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" --not-an-option extra 2>&1)
  rc=$?
  lines=$(printf '%s\n' "$out" | grep -c .)
  if [ "$rc" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q 'no X or Wayland display reachable' <<<"$out"; then
    echo "FAIL: $what: status $rc, output:"
    printf '%s\n' "$out"
    failures=$((failures + 1))
  else
    echo "ok: $what: $out"
  fi
}

check "no DISPLAY at all"
check "a DISPLAY no server answers" DISPLAY=:987
check "a WAYLAND_DISPLAY with no compositor" WAYLAND_DISPLAY=wayland-987 XDG_RUNTIME_DIR=/tmp
[ "$failures" -eq 0 ] && echo "3 passed, 0 failed" || echo "$((3 - failures)) passed, $failures failed"
exit "$failures"
