#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock under the window managers its users run, each on a virtual display of its own: what
# the window manager reports of its windows is read from the server (WM_STATE, _NET_WM_STATE,
# WM_TRANSIENT_FOR, _MOTIF_WM_HINTS, the frames).
#
# Usage: desktops_test.sh KRONAVEL WINDOW-MANAGER   (kwin, i3, icewm, xfwm4, fluxbox)
. "$(dirname "$0")/lib.sh"
binary=$1
export KV_WM=$2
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
  KRONAVEL_HOME="$home" "$home/kronavel" 2>"$errors" &
  pid=$!
  started+=("$pid")
}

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

# survive_starts N: N clocks started at once, each in a folder of its own with every companion
# open at the screen's right edge; each is taken on by the window manager, ticks on there and
# closes well. A clock that painted inside its paint died within its first seconds.
survive_starts() {
  local n=$1 i first pids=() homes=() clocks=()
  for i in $(seq 1 "$n"); do
    work_clock="$work/start-$i"
    mkdir -p "$work_clock"
    work="$work_clock" start_clock "[Position]" "Top=1500" "Left=16000" "Height=4455" "Options=1" "AgeCalc=1" "Kalender=1"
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
  done
  for i in $(seq 0 $((n - 1))); do
    pid=${pids[$i]} home=${homes[$i]} clock=${clocks[$i]} errors="${homes[$i]}/errors"
    close_clock "start $((i + 1))"
  done
}

case "$KV_WM" in
  kwin | i3) survive_starts 10 ;;
  *) fail "no checks for the window manager $KV_WM" ;;
esac
echo "ok"
