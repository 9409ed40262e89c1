#!/usr/bin/env bash
# A replay's time with the pass view beside the same replay without it: exec to every window
# painted with what the replay left, for --points files of 10,000 and 100,000 points, offscreen
# and under Xvfb; and of a single point, which is the view's own start. Usage:
# bench/replay.sh BUILD_DIR [RUNS] [POINTS...]
set -euo pipefail
build=${1:?build directory}
runs=${2:-9}
shift $(($# < 2 ? $# : 2))
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(1 10000 100000)
program="$build/bench/clipdemo_replay_done"
work=$(mktemp -d)
trap 'rm -rf "$work"; [ -z "${xvfb_pid:-}" ] || kill "$xvfb_pid" 2>/dev/null || true' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Points over and around the picture, the same for every run (a fixed linear congruence).
make_points() { # count file
  awk -v n="$1" 'BEGIN { s = 12345; for (i = 0; i < n; ++i) {
    s = (s * 1103515245 + 12345) % 2147483648; x = int(s / 65536) % 770 - 100
    s = (s * 1103515245 + 12345) % 2147483648; y = int(s / 65536) % 600 - 100
    print x, y } }' >"$2"
}

once() { # arguments -> milliseconds
  { CLIPDEMO_T0=$(date +%s%N) "$program" "$@"; } 2>&1 | awk '/^replay-done-ms/ { print $2 }'
}

report() { # platform
  for n in "${sizes[@]}"; do
    local bare=() view=()
    # The two alternate, so that a drift of the machine's speed falls on both alike.
    for _ in $(seq "$runs"); do
      bare+=("$(once --points "$work/$n.txt")")
      view+=("$(once --passes --points "$work/$n.txt")")
    done
    local b v
    b=$(printf '%s\n' "${bare[@]}" | median)
    v=$(printf '%s\n' "${view[@]}" | median)
    printf '%-9s %7d points: with the view %8.1f ms | without %8.1f ms | ratio %.2fx\n' \
      "$1" "$n" "$v" "$b" "$(echo "$v / $b" | bc -l)"
  done
}

for n in "${sizes[@]}"; do make_points "$n" "$work/$n.txt"; done
echo "replay to the last frame, median of $runs runs, $(nproc) cores"
QT_QPA_PLATFORM=offscreen report offscreen

exec 3< <(Xvfb -displayfd 1 -screen 0 1920x1200x24 -nolisten tcp 2>/dev/null)
xvfb_pid=$!
read -r display <&3
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
DISPLAY=":$display" report xvfb
