#!/usr/bin/env bash
# clipdemo's manners at the terminal. Where it cannot show its window it says why in one line
# and exits with status 1, whatever extra arguments it was given: no crash, no core dump, and
# the line names the real cause. --help and --version answer before the toolkit starts. A
# normal start, on X or on a Wayland desktop with XWayland, prints nothing at all.
set -u
program=${1:?path to clipdemo}
passed=0 failed=0
scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

ok() { echo "ok: $1"; passed=$((passed + 1)); }
fail() { echo "FAIL: $1"; failed=$((failed + 1)); }

# Runs the program with a clean display environment plus the given VAR=value words, then the
# word --, then the program's arguments; sets out, err and rc, and returns the status.
run() {
  local vars=()
  while [ "$1" != "--" ]; do vars+=("$1"); shift; done
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    "${vars[@]}" timeout 60 "$program" "$@" >"$scratch/out" 2>"$scratch/err"
  rc=$?
  out=$(cat "$scratch/out") err=$(cat "$scratch/err")
  return "$rc"
}

# Failures to start: what, the environment, the arguments, and what the one line must say.
# The wayland rows accept either account: Qt's Wayland plugin missing (qt6-wayland is not
# installed here) or, where it is installed, the plugin failing to reach the compositor.
failures=(
  "no display at all|-|--not-an-option extra|no X or Wayland display to show the window on \(DISPLAY and WAYLAND_DISPLAY are not set\)$"
  "a DISPLAY no server answers|DISPLAY=:987|--not-an-option|no X display reachable at \":987\"$"
  "-display names the display that failed, not \$DISPLAY|DISPLAY=:987|-display :986|no X display reachable at \":986\"$"
  "a WAYLAND_DISPLAY without XDG_RUNTIME_DIR, where its socket would be|WAYLAND_DISPLAY=wayland-987|-|cannot reach the Wayland display \"wayland-987\": XDG_RUNTIME_DIR, the folder its socket is in, is not set$"
  "a WAYLAND_DISPLAY with no compositor and no X|WAYLAND_DISPLAY=wayland-987 XDG_RUNTIME_DIR=/tmp|extra|the Wayland display \"wayland-987\" needs Qt's \"wayland\" platform plugin, which is not installed|\"wayland\" could not start"
  "an X display and a Wayland one, neither answering|DISPLAY=:987 WAYLAND_DISPLAY=wayland-987 XDG_RUNTIME_DIR=/tmp|-|^clipdemo: no X display reachable at \":987\"; .*wayland"
  "the Wayland platform asked for by name|QT_QPA_PLATFORM=wayland|-|\"wayland\" platform plugin is not installed \(Debian package qt6-wayland\)|\"wayland\" could not start"
  "an unknown platform plugin|QT_QPA_PLATFORM=nosuch|-|no Qt platform plugin \"nosuch\" is installed \(installed: .*xcb"
  "an unknown platform plugin given with -platform|-|-platform nosuch|no Qt platform plugin \"nosuch\" is installed \(installed: .*xcb"
  "a platform with no screen (a framebuffer that does not exist)|QT_QPA_PLATFORM=linuxfb:fb=/dev/clipdemo-no-such-fb|-|the Qt platform \"linuxfb\" has no screen to show the window on \(.*clipdemo-no-such-fb"
)
for row in "${failures[@]}"; do
  IFS='|' read -r what vars args pattern <<<"$row"
  [ "$vars" = "-" ] && vars=
  [ "$args" = "-" ] && args=
  # shellcheck disable=SC2086 # the words of vars and args are meant to split
  run $vars -- $args
  all=$(printf '%s%s' "$out" "$err")
  lines=$(printf '%s\n' "$all" | grep -c .)
  if [ "$rc" -eq 1 ] && [ "$lines" -eq 1 ] && [ -z "$out" ] && grep -q '^clipdemo: ' <<<"$err" &&
     grep -q -E "$pattern" <<<"$err"; then
    ok "$what: $err"
  else
    fail "$what: status $rc, wanted 1 and one line matching /$pattern/; got:"
    printf '%s\n' "$all"
  fi
done

# The program's own options: on standard output, status 0, before the toolkit starts, so that
# they work with no display and even with a platform that does not exist.
options=(
  "--help|-|--help|^Usage: clipdemo "
  "-h|-|-h|^Usage: clipdemo "
  "--help among the toolkit's options|-|-display :987 --help|^Usage: clipdemo "
  "--version|-|--version|^clipdemo [0-9]+\.[0-9]+\.[0-9]+$"
  "--version with a platform that does not exist|QT_QPA_PLATFORM=nosuch|--version|^clipdemo [0-9]+\.[0-9]+\.[0-9]+$"
)
for row in "${options[@]}"; do
  IFS='|' read -r what vars args pattern <<<"$row"
  [ "$vars" = "-" ] && vars=
  # shellcheck disable=SC2086
  run $vars -- $args
  if [ "$rc" -eq 0 ] && [ -z "$err" ] && grep -q -E "$pattern" <<<"$(head -n 1 <<<"$out")"; then
    ok "$what: $(head -n 1 <<<"$out")"
  else
    fail "$what: status $rc, wanted 0 and /$pattern/ on standard output; got:"
    printf '%s\n%s\n' "$out" "$err"
  fi
done

# An answer that cannot be written is a failure: one line on standard error with the system's
# reason, and status 1, never 0 with nothing said.
unwritable=(
  "--help to a full disk|--help|>/dev/full|No space left on device"
  "--version to a full disk|--version|>/dev/full|No space left on device"
  "--help to a closed standard output|--help|>&-|Bad file descriptor"
  "--version to a closed standard output|--version|>&-|Bad file descriptor"
)
for row in "${unwritable[@]}"; do
  IFS='|' read -r what option redirect reason <<<"$row"
  if [ "$redirect" = ">&-" ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$option" >&- 2>"$scratch/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$program" "$option" >/dev/full 2>"$scratch/err"
  fi
  rc=$? err=$(cat "$scratch/err")
  if [ "$rc" -eq 1 ] && [ "$err" = "clipdemo: cannot write to standard output: $reason" ]; then
    ok "$what: $err"
  else
    fail "$what: status $rc, wanted 1 and one line with \"$reason\"; got:"
    printf '%s\n' "$err"
  fi
done

# A normal start prints nothing: on X, and on a Wayland desktop with XWayland, where the
# window goes through X (Qt's Wayland plugin would be tried first and, missing, complain),
# all without XDG_RUNTIME_DIR (Qt's runtime-directory chatter). Each run shows the window on
# a private Xvfb and closes it with Enter, which presses "Ok".
start_xvfb() {
  command -v Xvfb >/dev/null && command -v xdotool >/dev/null || return 1
  # The server picks a free display and writes its number once it accepts clients.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
    >"$scratch/xvfb.log" 2>&1 &
  xvfb_pid=$!
  # Should this script be killed (a test time-out), the server still goes with it.
  (while kill -0 $$ 2>/dev/null; do sleep 1; done; kill "$xvfb_pid" 2>/dev/null) &
  local i
  for i in $(seq 600); do # up to 60 s on a cold, loaded machine
    [ -s "$scratch/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -s "$scratch/display" ] || { cat "$scratch/xvfb.log"; return 1; }
  display=:$(head -n 1 "$scratch/display")
}

if start_xvfb; then
  # Under LeakSanitizer (the asan build): with a DISPLAY and no session bus, as here, libdbus
  # tries to start a bus through X and leaks a buffer when that fails; a desktop has its bus.
  echo 'leak:libdbus-1.so' >"$scratch/lsan.supp"
  export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$scratch/lsan.supp:print_suppressions=0
  starts=(
    "an X session|DISPLAY=$display XDG_SESSION_TYPE=x11|-"
    "a Wayland session with XWayland|DISPLAY=$display WAYLAND_DISPLAY=wayland-987 XDG_SESSION_TYPE=wayland|-"
    "-display with no DISPLAY set|XDG_SESSION_TYPE=x11|-display $display"
  )
  for row in "${starts[@]}"; do
    IFS='|' read -r what vars args <<<"$row"
    [ "$args" = "-" ] && args=
    # shellcheck disable=SC2086
    run $vars -- $args &
    runner=$!
    window=$(DISPLAY=$display timeout 60 xdotool search --sync --onlyvisible --name '^Form1$' | head -n 1)
    if [ -n "$window" ]; then
      DISPLAY=$display xdotool windowfocus --sync "$window" key Return
    fi
    # The runner ends when the program does: at Enter, or at the 60 s limit.
    wait "$runner"
    rc=$? all=$(cat "$scratch/out" "$scratch/err")
    if [ -n "$window" ] && [ "$rc" -eq 0 ] && [ -z "$all" ]; then
      ok "$what: silent start, closed by Enter"
    else
      fail "$what: window ${window:-never shown}, status $rc, output:"
      printf '%s\n' "$all"
    fi
  done
else
  fail "normal start: no Xvfb to start it on"
fi

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
