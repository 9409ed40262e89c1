#!/usr/bin/env bash
# Start-up time (exec to the first frame painted) and peak memory of clipdemo beside a minimal
# Qt window, offscreen and under Xvfb. Usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build directory}
runs=${2:-25}
programs=("$build/bench/clipdemo_first_frame" "$build/bench/minimal_window")

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

measure() { # program [argument] -> "median-ms median-peak-kB"
  local times=() mems=() out
  for _ in $(seq "$runs"); do
    out=$( { CLIPDEMO_T0=$(date +%s%N) /usr/bin/time -f "peak-kb %M" "$@"; } 2>&1 )
    times+=("$(awk '/^first-frame-ms/ { print $2 }' <<<"$out")")
    mems+=("$(awk '/^peak-kb/ { print $2 }' <<<"$out")")
  done
  echo "$(printf '%s\n' "${times[@]}" | median) $(printf '%s\n' "${mems[@]}" | median)"
}

report() { # platform label
  read -r t1 m1 < <(measure "${programs[0]}")
  read -r t2 m2 < <(measure "${programs[1]}")
  read -r t3 m3 < <(measure "${programs[1]}" --text)
  printf '%-9s clipdemo %7.2f ms %6d kB | minimal %7.2f ms %6d kB | ratio time %.2fx memory %.2fx\n' \
    "$1" "$t1" "$m1" "$t2" "$m2" "$(echo "$t1 / $t2" | bc -l)" "$(echo "$m1 / $m2" | bc -l)"
  printf '%-9s minimal with one line of text %7.2f ms %6d kB | clipdemo against it: time %.2fx memory %.2fx\n' \
    "" "$t3" "$m3" "$(echo "$t1 / $t3" | bc -l)" "$(echo "$m1 / $m3" | bc -l)"
}

echo "start-up, median of $runs runs, $(nproc) cores"
QT_QPA_PLATFORM=offscreen report offscreen

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
DISPLAY=":$display" report xvfb
