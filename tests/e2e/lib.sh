# Helpers of the end-to-end tests: a desktop of their own, windows found and measured through the
# window manager.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../tools/desktop.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The visible top-level window of a process (waits up to 10 s).
window_of() {
  local pid=$1 id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "no window for process $pid"
  echo "$id"
}

# "left top width height" of a window's outer frame in pixels, once the window manager has
# framed it.
frame_of() {
  local id=$1 ext="" x y w h
  for _ in $(seq 100); do
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$ext" ] && break
    sleep 0.05
  done
  [ -n "$ext" ] || fail "window $id has no frame"
  IFS=, read -r fl fr ft fb <<<"$ext"
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# Waits up to $2 seconds for a process to end; fails otherwise.
wait_for_exit() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 20))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.05
  done
  fail "process $pid still runs after $seconds s"
}

# Waits until a window's frame stands still (the window manager and the program settle).
settled_frame_of() {
  local id=$1 last="" now
  for _ in $(seq 40); do
    now=$(frame_of "$id")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.1
  done
  echo "$last"
}

# e2e_begin: a scratch folder $work and a desktop of the test's own, with a window manager that
# answers; both go when the script ends, and with them the program whose process id is in $pid.
e2e_begin() {
  work=$(mktemp -d)
  pid=""
  KV_DESKTOP_PIDS=""
  trap e2e_end EXIT
  trap 'exit 1' INT TERM
  unset KRONAVEL_HOME
  export XDG_RUNTIME_DIR="$work/runtime"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  # The display is the test's own (the server chose a free one); make sure the window manager
  # answers on it before going on.
  for _ in 1 2 3; do
    desktop_start
    wmctrl -m >/dev/null 2>&1 && break
    desktop_stop
  done
  wmctrl -m >/dev/null 2>&1 || fail "no window manager on the test's display"
}

e2e_end() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  desktop_stop
  rm -rf "$work"
}

now_ms() { date +%s%3N; }

# Runs a command every 50 ms until it succeeds; fails with the message after $1 milliseconds.
wait_until() {
  local ms=$1 message=$2 deadline
  shift 2
  deadline=$(($(now_ms) + ms))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$message"
    sleep 0.05
  done
}

# The process's shown frameless tool windows (the companions), one id a line.
companions_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_UTILITY; then echo "$w"; fi
  done
}

# The libfaketime library that the package faketime installs.
faketime_lib() {
  local lib
  for lib in /usr/lib/*/faketime/libfaketime.so.1; do
    [ -e "$lib" ] && { echo "$lib"; return 0; }
  done
  fail "libfaketime is not installed (package faketime)"
}

# Starts a program in the background whose clock starts at a given moment and runs at the given
# speed ("2026-12-11 23:59:59.8", "x0.02"; the speed may be empty), and sets $! to it. Its timers
# and waits run at that speed too.
start_at() {
  local moment=$1 speed=$2
  shift 2
  FAKETIME="@$moment${speed:+ $speed}" LD_PRELOAD="$(faketime_lib)" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" "$@" &
}

# Sets clock and calendar to the windows of a program started with its calendar open, once the
# calendar is docked under the clock, where the clock's tick puts it.
clock_and_calendar() {
  local pid=$1
  calendar_shown() { [ -n "$(companions_of "$pid")" ]; }
  wait_until 20000 "the calendar never opened" calendar_shown
  calendar=$(companions_of "$pid" | head -n 1)
  clock=$(xdotool search --onlyvisible --pid "$pid" | grep -v -x "$calendar" | head -n 1)
  [ -n "$clock" ] || fail "no clock window"
  docked_under() {
    local cl ct cw ch kl kt
    read -r cl ct cw ch <<<"$(frame_of "$clock")"
    read -r kl kt _ <<<"$(frame_of "$calendar")"
    [ "$kl $kt" = "$cl $((ct + ch))" ]
  }
  wait_until 20000 "the calendar was not docked under the clock" docked_under
}
