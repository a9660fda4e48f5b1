#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Started by the desktop session ("WinStart" with the stored flag), the clock ends up minimised as
# the window manager sees it, with and without companion windows stored open; while it is, the
# companions are off the screen, and restored, the clock brings them back.
. "$(dirname "$0")/lib.sh"
binary=$1

desktop_start
work=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  desktop_stop
  rm -rf "$work"
}
trap cleanup EXIT
cd /

# The companions, mapped or not.
companion_windows() {
  local w
  for w in $(xdotool search --pid "$pid" 2>/dev/null); do
    if is_companion "$w"; then echo "$w"; fi
  done
}
none_viewable() {
  local w
  for w in $(companion_windows); do ! is_viewable "$w" || return 1; done
}
all_viewable() {
  local w
  for w in $(companion_windows); do is_viewable "$w" || return 1; done
}
companions_are() { [ "$(companion_windows | wc -l)" = "$1" ]; }

for open in "" "Options=1 AgeCalc=1 Kalender=1"; do
  what="with ${open:-no companions} stored open"
  home="$work/home-${#open}"
  mkdir "$home"
  # shellcheck disable=SC2086
  printf '%s\r\n' "[Position]" "Top=1500" "Left=6000" "Height=4455" $open "WinStart=1" \
    "[Orlo's Kronavel]" "WinStart=1" >"$home/Kronavel.ini"
  KRONAVEL_HOME="$home" "$binary" WinStart &
  pid=$!
  wait_until "$what: no clock window managed" managed_clock_of "$pid" >/dev/null
  clock=$(managed_clock_of "$pid")
  wait_until "$what: the clock is $(wm_state_of "$clock"), not iconic" wm_state_is "$clock" Iconic
  xprop -id "$clock" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || fail "$what: the window manager does not hide the clock"
  if [ -n "$open" ]; then
    wait_until "$what: the companions were not all managed" companions_are 3
    wait_until "$what: a companion stays on the screen beside the minimised clock" none_viewable
  fi

  # Restored by the user, the clock shows its companions again.
  wmctrl -i -a "$clock"
  wait_until "$what: the clock did not come back" wm_state_is "$clock" Normal
  [ -z "$open" ] || wait_until "$what: the companions did not come back" all_viewable
  wmctrl -i -c "$clock"
  wait_for_exit "$pid"
  pid=""
  if [ -n "$open" ]; then
    grep -q $'^Options=1\r$' "$home/Kronavel.ini" || fail "$what: not stored open at the end: $(cat "$home/Kronavel.ini")"
  fi
done
echo "ok"
