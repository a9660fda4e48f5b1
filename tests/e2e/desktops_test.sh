#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock under the window managers its users run, each on a virtual display of its own: what
# the window manager reports of its windows is read from the server (WM_STATE, _NET_WM_STATE,
# WM_TRANSIENT_FOR, _MOTIF_WM_HINTS, the frames).
#
# Usage: desktops_test.sh KRONAVEL CHECK
#   kwin, i3, icewm, xfwm4   the clock under that window manager
#   screens                  a 1024 x 600 screen and twice the scale, the clock at each edge
#   monitors                 two monitors, the clock on the smaller one
. "$(dirname "$0")/lib.sh"
binary=$1
check=$2
case "$check" in
  screens) export KV_WM=openbox KV_SCREEN=1024x600 ;;
  monitors) export KV_WM=openbox KV_SCREEN=2390x768 ;;
  *) export KV_WM=$check ;;
esac
command -v "$(desktop_wm_program)" >/dev/null || fail "$(desktop_wm_program) is not installed (tools/install-deps.sh test)"
e2e_begin
# Every clock started here goes with the test, also when it fails in the middle.
started=()
end_all() {
  local p
  for p in "${started[@]}"; do kill "$p" 2>/dev/null || true; done
  e2e_end
}
trap end_all EXIT
cd /

# What must never appear on the program's error output: a paint inside a paint, and what follows
# from it, or a sanitizer's report.
bad_output='Recursive repaint|Painter not active|paintEngine: Should no longer be called|AddressSanitizer|runtime error'

# start_clock [KEY...]: the clock in a fresh settings folder with the given settings lines; sets
# pid, home and errors (its error output).
start_clock() {
  clock_home "$binary" "$@"
  errors="$home/errors"
  KRONAVEL_HOME="$home" "$home/kronavel" "${clock_args[@]}" 2>"$errors" &
  pid=$!
  started+=("$pid")
}
# The clock's arguments.
clock_args=()

# The title of a window, once it shows the time.
ticked_title() { xdotool getwindowname "$1" 2>/dev/null | grep -E '^[0-9]{2}:[0-9]{2}:[0-9]{2}'; }
title_differs() { [ "$(ticked_title "$1")" != "$2" ]; }

# close_clock WHAT: closes the clock $clock of process $pid through the window manager; it must
# end well, having said nothing of the above, and have stored its place.
close_clock() {
  local what=$1 status=0
  wmctrl -i -c "$clock"
  wait_until "$what: the clock did not end" ended "$pid"
  wait "$pid" || status=$?
  pid=""
  [ "$status" = 0 ] || fail "$what: the clock ended with status $status: $(tail -n 5 "$errors")"
  ! grep -E "$bad_output" "$errors" >&2 || fail "$what: the clock painted inside a paint"
  grep -q $'^Top=' "$home/Kronavel.ini" || fail "$what: the place was not stored"
}

# survive_starts N [AREA]: N clocks started at once, each in a folder of its own with every companion
# open at the screen's right edge; each is taken on by the window manager, ticks on there and
# closes well; with an area, all its windows are shown docked inside it. A clock that painted
# inside its paint died within its first seconds.
survive_starts() {
  local n=$1 docked=${2:-} i first pids=() homes=() clocks=()
  for i in $(seq 1 "$n"); do
    work_clock="$work/start-$i"
    mkdir -p "$work_clock"
    work="$work_clock" start_clock "[Position]" "Top=1500" "Left=$(((1920 - 297) * 15))" "Height=4455" \
      "Options=1" "AgeCalc=1" "Kalender=1"
    pids+=("$pid") homes+=("$home")
  done
  pid=""
  for i in $(seq 0 $((n - 1))); do
    wait_until "start $((i + 1)): no clock window" clock_window_of "${pids[$i]}" >/dev/null
    clock=$(clock_window_of "${pids[$i]}")
    clocks+=("$clock")
    wait_until "start $((i + 1)): the clock is not managed" wm_state_is "$clock" Normal
    wait_until "start $((i + 1)): the clock never ticked" ticked_title "$clock" >/dev/null
    first=$(ticked_title "$clock")
    wait_until "start $((i + 1)): the clock stopped ticking" title_differs "$clock" "$first"
    [ -z "$docked" ] || wait_until "start $((i + 1)): the companions were not shown docked" docked_inside "${pids[$i]}" "$docked"
  done
  for i in $(seq 0 $((n - 1))); do
    pid=${pids[$i]} home=${homes[$i]} clock=${clocks[$i]} errors="${homes[$i]}/errors"
    close_clock "start $((i + 1))"
  done
}

# outer_of WINDOW: "left top right bottom" of a window's outer frame in pixels (a companion has
# none of its own).
outer_of() {
  local ext fl=0 fr=0 ft=0 fb=0 x y w h
  ext=$(frame_extents_of "$1" || true)
  [ -z "$ext" ] || IFS=, read -r fl fr ft fb <<<"$ext"
  eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  echo "$((x - fl)) $((y - ft)) $((x + w + fr)) $((y + h + fb))"
}

# docked_inside PID "LEFT TOP RIGHT BOTTOM": the clock and its three companions are shown, all
# inside the area, and no companion covers the clock. Says what is wrong on stderr.
docked_inside() {
  local pid=$1 area=$2 al at ar ab clock c l t r b cl ct cr cb n=0
  read -r al at ar ab <<<"$area"
  clock=$(clock_window_of "$pid") || return 1
  read -r cl ct cr cb <<<"$(outer_of "$clock")"
  for c in $clock $(companions_of "$pid"); do
    n=$((n + 1))
    read -r l t r b <<<"$(outer_of "$c")"
    if [ "$l" -lt "$al" ] || [ "$t" -lt "$at" ] || [ "$r" -gt "$ar" ] || [ "$b" -gt "$ab" ]; then
      echo "window $c at $l $t $r $b leaves the area $area" >&2
      return 1
    fi
    if [ "$c" != "$clock" ] && [ "$l" -lt "$cr" ] && [ "$cl" -lt "$r" ] && [ "$t" -lt "$cb" ] && [ "$ct" -lt "$b" ]; then
      echo "companion $c at $l $t $r $b covers the clock at $cl $ct $cr $cb" >&2
      return 1
    fi
  done
  [ "$n" = 4 ] || { echo "$n windows shown, not 4" >&2; return 1; }
}

# edges WIDTH HEIGHT SCALE: a clock with every companion open at each edge of a screen of that
# many logical pixels; every window inside the screen, none over the clock.
edges() {
  local w=$1 h=$2 scale=$3 left top midl midt pids=() homes=() places i area
  midl=$(((w * 15 - 4455) / 2)) midt=$(((h * 15 - 4455) * 85 / 200))
  places=("0 $midt" "$((w * 15 - 4455)) $midt" "$midl 0" "$midl $((h * 15 - 4455))")
  for i in "${!places[@]}"; do
    read -r left top <<<"${places[$i]}"
    mkdir -p "$work/edge-$scale-$i"
    work="$work/edge-$scale-$i" QT_SCALE_FACTOR=$scale start_clock "[Position]" "Top=$top" "Left=$left" "Height=4455" \
      "Options=1" "AgeCalc=1" "Kalender=1"
    pids+=("$pid") homes+=("$home")
  done
  area="0 0 $((w * scale)) $((h * scale))"
  for i in "${!pids[@]}"; do
    wait_until "scale $scale, the clock at ${places[$i]}: not all windows docked on the screen" \
      docked_inside "${pids[$i]}" "$area"
  done
  for i in "${!pids[@]}"; do
    pid=${pids[$i]} home=${homes[$i]} errors="${homes[$i]}/errors"
    clock=$(clock_window_of "$pid")
    close_clock "scale $scale, the clock at ${places[$i]}"
  done
}

# The X server's screen split into two monitors as RandR 1.5 tells programs: 1366 x 768 on the
# left, 1024 x 600 on its right.
two_monitors() {
  xrandr --setmonitor kv-big 1366/361x768/203+0+0 none >/dev/null
  xrandr --setmonitor kv-small 1024/271x600/158+1366+0 none >/dev/null
  xrandr --listmonitors | grep -q kv-small || fail "no second monitor"
}

# The window manager's hints read from the server: the clock may be minimised but not maximised,
# and shows no box for either; a companion belongs to the clock and stays out of the task bar and
# the pager; every window carries the program's icon.
check_hints() {
  local what=$1 motif functions c
  motif=$(xprop -id "$clock" _MOTIF_WM_HINTS | sed -n 's/.*= //p')
  IFS=', ' read -r _ functions _ <<<"$motif"
  [ $((functions & 8)) != 0 ] || fail "$what: the clock's hints ($motif) forbid minimising it"
  [ $((functions & 16)) = 0 ] || fail "$what: the clock's hints ($motif) allow maximising it"
  has_icon "$clock" || fail "$what: the clock has no icon"
  for c in $(companions_of "$pid"); do
    [ "$(xprop -id "$c" WM_TRANSIENT_FOR | sed -n 's/.*# //p')" = "$(printf '0x%x' "$clock")" ] ||
      fail "$what: companion $c is not the clock's: $(xprop -id "$c" WM_TRANSIENT_FOR)"
    xprop -id "$c" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "$what: companion $c is in the task bar"
    xprop -id "$c" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_PAGER || fail "$what: companion $c is in the pager"
    has_icon "$c" || fail "$what: companion $c has no icon"
  done
}

# Whether a window carries an icon (read whole: a reader that stops early breaks the pipe).
has_icon() {
  local icon
  icon=$(xprop -id "$1" _NET_WM_ICON 2>/dev/null)
  [[ "$icon" == *"Icon ("* ]]
}

# The clock's window has the keyboard focus.
clock_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$clock" ]; }
companions_hidden() {
  local c
  for c in $(xdotool search --pid "$pid" 2>/dev/null); do
    if is_companion "$c" && is_viewable "$c"; then return 1; fi
  done
}

# minimise_and_restore WHAT AREA: the window manager minimises the clock (as its task bar or keys
# would); the companions leave the screen; restored, they come back docked and the clock has the
# focus.
minimise_and_restore() {
  local what=$1 area=$2
  xdotool windowminimize "$clock"
  wait_until "$what: the clock is $(wm_state_of "$clock"), not iconic" wm_state_is "$clock" Iconic
  wait_until "$what: a companion stays on the screen beside the minimised clock" companions_hidden
  wmctrl -i -a "$clock"
  wait_until "$what: the clock did not come back" wm_state_is "$clock" Normal
  wait_until "$what: the companions did not come back docked" docked_inside "$pid" "$area"
  wait_until "$what: the focus is on $(xdotool getactivewindow), not on the clock" clock_active
}

# A maximise asked of a window manager that keeps to the hints leaves the clock as it was.
refuse_maximise() {
  local what=$1 before
  before=$(outer_of "$clock")
  wmctrl -i -r "$clock" -b add,maximized_vert,maximized_horz
  # shellcheck disable=SC2317  # run by wait_until
  back() { [ "$(outer_of "$clock")" = "$before" ] && ! xprop -id "$clock" _NET_WM_STATE | grep -q MAXIMIZED; }
  wait_until "$what: maximised, the clock is at $(outer_of "$clock"), not $before" back
}

# started_minimised WHAT: the clock started by the session (WinStart with the flag) with every
# companion stored open is iconic, its companions off the screen; restored, all come back docked.
started_minimised() {
  local what=$1 area=$2
  clock_args=(WinStart)
  start_clock "[Position]" "Top=1500" "Left=6000" "Height=4455" "Options=1" "AgeCalc=1" "Kalender=1" "WinStart=1" \
    "[Orlo's Kronavel]" "WinStart=1"
  clock_args=()
  wait_until "$what: no clock window managed" managed_clock_of "$pid" >/dev/null
  clock=$(managed_clock_of "$pid")
  wait_until "$what: the clock is $(wm_state_of "$clock"), not iconic" wm_state_is "$clock" Iconic
  wait_until "$what: a companion is on the screen beside the minimised clock" companions_hidden
  wmctrl -i -a "$clock"
  wait_until "$what: the clock did not come back" wm_state_is "$clock" Normal
  wait_until "$what: the companions did not come back docked" docked_inside "$pid" "$area"
  wait_until "$what: the focus is on $(xdotool getactivewindow), not on the clock" clock_active
}

# one_clock WHAT: a clock with every companion open at the screen's right edge, docked.
one_clock() {
  start_clock "[Position]" "Top=1500" "Left=$(((1920 - 297) * 15))" "Height=4455" "Options=1" "AgeCalc=1" "Kalender=1"
  wait_until "$1: no clock window" clock_window_of "$pid" >/dev/null
  clock=$(clock_window_of "$pid")
  wait_until "$1: the companions were not shown docked" docked_inside "$pid" "0 0 1920 1080"
}

case "$check" in
  kwin)
    survive_starts 10 "0 0 1920 1080"
    one_clock kwin
    check_hints kwin
    minimise_and_restore kwin "0 0 1920 1080"
    close_clock kwin
    ;;
  i3) survive_starts 10 ;;
  icewm)
    started_minimised icewm "0 0 1920 1080"
    check_hints icewm
    close_clock icewm
    ;;
  xfwm4)
    one_clock xfwm4
    check_hints xfwm4
    minimise_and_restore xfwm4 "0 0 1920 1080"
    refuse_maximise xfwm4
    read -r left top _ <<<"$(outer_of "$clock")"
    close_clock xfwm4
    if ! grep -q $"^Left=$((left * 15))"$'\r$' "$home/Kronavel.ini" || ! grep -q $"^Top=$((top * 15))"$'\r$' "$home/Kronavel.ini"; then
      fail "xfwm4: the place stored is not the clock's ($left, $top): $(cat "$home/Kronavel.ini")"
    fi
    ;;
  screens)
    edges 1024 600 1
    desktop_stop
    KV_SCREEN=1920x1080 desktop_start
    edges 960 540 2
    ;;
  monitors)
    two_monitors
    # The clock near the left edge of the small monitor, low on it: the options window would go
    # onto the other monitor, the calendar below the small one's bottom.
    start_clock "[Position]" "Top=$(((600 - 310) * 15))" "Left=$(((1366 + 20) * 15))" "Height=4455" \
      "Options=1" "AgeCalc=1" "Kalender=1"
    wait_until "the windows were not all docked on the small monitor" docked_inside "$pid" "1366 0 2390 600"
    clock=$(clock_window_of "$pid")
    close_clock "two monitors"
    ;;
  *) fail "no checks called $check" ;;
esac
echo "ok"
