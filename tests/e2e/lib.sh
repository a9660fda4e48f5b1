# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Helpers of the end-to-end tests: a desktop of their own, windows found and measured through the
# window manager.
#
# Every wait is for a condition, polled every 50 ms, and ends as soon as the condition holds. The
# deadline only says when to give up: it is long, so that a machine busy with other builds slows
# a test down but does not fail it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../tools/desktop.sh"

# The home of the test's own (tests/CMakeLists.txt), empty at the start of each run.
if [ -n "${KV_TEST_HOME:-}" ] && [ "$HOME" = "$KV_TEST_HOME" ] && [ -z "${KV_E2E_HOME_READY:-}" ]; then
  find "$KV_TEST_HOME" -mindepth 1 -delete 2>/dev/null || true
  export KV_E2E_HOME_READY=1
fi

# Seconds to wait for anything before giving up.
patience=${KV_E2E_PATIENCE:-60}

# clock_home BINARY [KEY...]: a fresh settings folder $work/clock (sets home) with a copy of the
# program, an empty data folder and a settings file without chimes (which would hold the program
# while they sound), followed by the given lines.
clock_home() {
  home="$work/clock"
  rm -rf "$home"
  mkdir -p "$home/Data"
  cp "$1" "$home/kronavel"
  shift
  printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "$@" >"$home/Kronavel.ini"
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

now_ms() { date +%s%3N; }

# wait_until MESSAGE COMMAND...: runs the command until it succeeds; fails with the message when the
# patience runs out.
wait_until() {
  local message=$1 deadline
  shift
  deadline=$(($(now_ms) + patience * 1000))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$message"
    sleep 0.05
  done
}

# The visible top-level window of a process.
visible_window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep .; }
window_of() {
  wait_until "no window for process $1" visible_window_of "$1" >/dev/null
  visible_window_of "$1"
}

# Whether a window is a companion: a dialog window of the clock's (its title, when it has none of its
# own, is the program's name).
is_companion() {
  local type
  type=$(xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null)
  [[ "$type" == *_NET_WM_WINDOW_TYPE_DIALOG* ]]
}

# The clock window of a process: its shown window that is no companion.
clock_window_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if ! is_companion "$w"; then echo "$w"; return 0; fi
  done
  return 1
}

# The clock window of a process that the window manager manages, mapped or minimised (a
# minimised window is not visible, so clock_window_of cannot find it).
managed_clock_of() {
  local w
  for w in $(xdotool search --pid "$1" 2>/dev/null); do
    if [ -n "$(wm_state_of "$w")" ] && ! is_companion "$w"; then echo "$w"; return 0; fi
  done
  return 1
}

frame_extents_of() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | grep .; }

# "left top width height" of a window's outer frame in pixels, once the window manager has
# framed it.
frame_of() {
  local id=$1 ext x y w h fl fr ft fb
  wait_until "window $id has no frame" frame_extents_of "$id" >/dev/null
  ext=$(frame_extents_of "$id")
  IFS=, read -r fl fr ft fb <<<"$ext"
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# "x y" of a window's inside on the screen.
origin_of() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} END {print x, y}'; }

frame_is() { [ "$(frame_of "$1")" = "$2" ]; }

# Waits until a window's frame is "left top width height".
expect_frame() {
  local id=$1 wanted=$2 what=$3 deadline
  deadline=$(($(now_ms) + patience * 1000))
  until frame_is "$id" "$wanted"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$what: the frame is $(frame_of "$id"), not $wanted"
    sleep 0.05
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits until a process has ended and reaps it.
wait_for_exit() {
  wait_until "process $1 still runs" ended "$1"
  wait "$1" 2>/dev/null || true
}

# The window manager's state of a window: Normal, Iconic or Withdrawn (nothing until it has one).
wm_state_of() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wm_state_is() { [ "$(wm_state_of "$1")" = "$2" ]; }

# Whether a window is mapped on the screen.
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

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

# The process's shown companion windows, one id a line.
companions_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if is_companion "$w"; then echo "$w"; fi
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
  # shellcheck disable=SC2317  # run by wait_until
  calendar_shown() { [ -n "$(companions_of "$pid")" ]; }
  wait_until "the calendar never opened" calendar_shown
  calendar=$(companions_of "$pid" | head -n 1)
  wait_until "no clock window" clock_window_of "$pid" >/dev/null
  clock=$(clock_window_of "$pid")
  # shellcheck disable=SC2317  # run by wait_until
  docked_under() {
    local cl ct ch kl kt
    read -r cl ct _ ch <<<"$(frame_of "$clock")"
    read -r kl kt _ <<<"$(frame_of "$calendar")"
    [ "$kl $kt" = "$cl $((ct + ch))" ]
  }
  wait_until "the calendar was not docked under the clock" docked_under
}

# on_own_session_bus "$0" "$@": run first thing in a script, runs the script again on a session
# bus of its own and ends with its status. The accessibility bus keeps its socket in the runtime
# folder, or without one in a folder that every session of the user shares: a runtime folder of
# the script's own keeps sessions that run at once apart.
on_own_session_bus() {
  [ -z "${KV_E2E_BUS:-}" ] || return 0
  local runtime status=0
  runtime=$(mktemp -d)
  chmod 700 "$runtime"
  KV_E2E_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$@" || status=$?
  rm -rf "$runtime"
  exit "$status"
}

# A screen reader switches the accessibility bus on; programs started afterwards take part.
screen_reader_on() {
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "no accessibility bus"
}

# What a screen reader hears of process $1 (names.py's lines; more options after the pid).
heard_of() { /usr/bin/python3 "$here/names.py" "$@" 2>/dev/null; }
# "role|name" of what has the keyboard focus in process $1 (a grid's focused cell comes after it;
# the current entry of a closed list says it is focused too, and is passed over).
focused_in() { heard_of "$1" --state focused | grep -v '^list item|' | head -n 1; }
# shellcheck disable=SC2053  # a pattern
focus_is() { [[ "$(focused_in "$pid")" == $1 ]]; }
# press KEY WANTED: one key to the program $pid, then waits until its focus is on WANTED
# ("role|name", a pattern).
press() {
  xdotool key "$1"
  wait_until "after $1 the focus is on $(focused_in "$pid"), not on $2" focus_is "$2"
}
# tab_to WANTED: Tab until the focus of the program $pid is on WANTED; gives up after a round.
tab_to() {
  local now
  now=$(focused_in "$pid")
  for _ in $(seq 1 20); do
    # shellcheck disable=SC2053  # a pattern
    [[ "$now" == $1 ]] && return 0
    now=$(tab_from "$now")
  done
  fail "Tab never came to $1"
}
# tab_from WHERE: one Tab; prints where the focus went, once it has left WHERE.
tab_from() {
  local before=$1 now=""
  xdotool key Tab
  # shellcheck disable=SC2317  # run by wait_until
  moved() { now=$(focused_in "$pid") && [ "$now" != "$before" ]; }
  wait_until "Tab did not move the focus from $before" moved
  echo "$now"
}
