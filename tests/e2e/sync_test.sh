#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One settings folder on two machines, kept in step by a real sync tool: two syncthing instances
# on this machine copy folder A to folder B and back, and a clock runs on each. People and a note
# stored on both sides: every write starts from the file as the sync tool left it, so nothing is
# lost on either side; a note that arrives is shown in the other clock's calendar, so what its user
# types goes on from it; the clocks' lock and temporary copies are not copied (.stignore).
#   sync_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
. "$here/../../tools/sync-pair.sh"
binary=$(realpath "$1")
command -v syncthing >/dev/null || fail "no syncthing (tools/install-deps.sh test installs it)"

e2e_begin
a="$work/a" b="$work/b"
mkdir -p "$a/Data" "$b"
printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "[Position]" "Options=1" "AgeCalc=1" "Kalender=1" \
  "[AgeCalc]" "Users=1" "User1=Alt" \
  "[Alt]" "Day=01" "Month=01" "Year=1950" "Hour=00" "Min=00" >"$a/Kronavel.ini"
stop_all() {
  [ -z "${pid_b:-}" ] || kill "$pid_b" 2>/dev/null || true
  sync_pair_stop
  e2e_end
}
trap stop_all EXIT
sync_pair_start "$a" "$b" "$work"
arrived() { cmp -s "$a/Kronavel.ini" "$b/Kronavel.ini"; }
wait_until "the sync tool did not copy the settings to B" arrived

# Each clock on a display of its own, as on two machines.
cd /
display_a=$DISPLAY
KRONAVEL_HOME="$a" "$binary" 2>"$work/a.err" &
pid=$!
desktops_a=$KV_DESKTOP_PIDS
desktop_start
display_b=$DISPLAY
KV_DESKTOP_PIDS="$desktops_a $KV_DESKTOP_PIDS"
KRONAVEL_HOME="$b" "$binary" 2>"$work/b.err" &
pid_b=$!
on_a() { export DISPLAY=$display_a; }
on_b() { export DISPLAY=$display_b; }
on_a
wait_until "no clock on A" clock_window_of "$pid" >/dev/null
clock_a=$(clock_window_of "$pid")
on_b
wait_until "no clock on B" clock_window_of "$pid_b" >/dev/null
clock_b=$(clock_window_of "$pid_b")

# The age calculator (232 pixels wide) and the calendar (228) of a clock, open from its start.
age_of() { wait_until "no age calculator" window_of_width "$1" 232 >/dev/null; window_of_width "$1" 232; }
calendar_of() { wait_until "no calendar" window_of_width "$1" 228 >/dev/null; window_of_width "$1" 228; }
# A click at a point inside a window, in pixels.
click_in() { xdotool mousemove --window "$1" "$2" "$3" click 1 mousemove 0 0; }
# store_person PID NAME: the name typed into the age calculator's name box (120,120 twips), and
# "Speichern" (2355,135 twips, 915 x 315) pressed.
store_person() {
  local age
  age=$(age_of "$1")
  click_in "$age" 60 18
  xdotool key --delay 40 ctrl+a type --delay 40 "$2"
  click_in "$age" 187 19
}
both_hold() { grep -q "$1" "$a/$2" 2>/dev/null && grep -q "$1" "$b/$2" 2>/dev/null; }

on_a
store_person "$pid" Anna
wait_until "Anna did not reach B: $(cat "$b/Kronavel.ini")" both_hold $'^User2=Anna\r$' Kronavel.ini
on_b
store_person "$pid_b" Bert
wait_until "Bert did not reach A: $(cat "$a/Kronavel.ini")" both_hold $'^User3=Bert\r$' Kronavel.ini

# A note for today on A, typed into the calendar's note box (120,660 twips, 3075 x 315); B's
# calendar shows it once it arrives, so that B's user types on from it.
today=$(date +%d-%m-%Y).dat
on_a
click_in "$(calendar_of "$pid")" 110 54
xdotool type --delay 40 "Von A"
wait_until "A's note did not reach B" both_hold $'^Hinweis=Von A\r$' "Data/$today"
on_b
click_in "$(calendar_of "$pid_b")" 200 54
xdotool key --delay 40 End type --delay 40 " und B"
wait_until "B's note did not reach A: $(cat "$a/Data/$today")" both_hold $'^Hinweis=Von A und B\r$' "Data/$today"

# Both closed, one after the other as their users leave: each close stores into the file as it is.
on_a
wmctrl -i -c "$clock_a"
wait_for_exit "$pid"
pid=""
same() { cmp -s "$a/Kronavel.ini" "$b/Kronavel.ini"; }
wait_until "A's close did not reach B" same
on_b
wmctrl -i -c "$clock_b"
wait_for_exit "$pid_b"
pid_b=""
wait_until "B's close did not reach A: $(diff "$a/Kronavel.ini" "$b/Kronavel.ini")" same

for side in "$a" "$b"; do
  for key in Users=3 User1=Alt User2=Anna User3=Bert Year=1950 Hinweis; do
    file=$side/Kronavel.ini
    [ "$key" != Hinweis ] || file=$side/Data/$today
    grep -q "^$key" "$file" || fail "$file lost $key: $(cat "$file")"
  done
  [ "$(grep -c '^\[Anna\]' "$side/Kronavel.ini")" = 1 ] || fail "Anna's section in $side: $(cat "$side/Kronavel.ini")"
  leftovers=$(find "$side" -name '*sync-conflict*' -o -name '*Konflikt*' -o -name '.Kronavel.ini.*' -o -name '.*.dat.*')
  [ -z "$leftovers" ] || fail "conflicts or copies in $side: $leftovers"
  [ ! -s "$work/$(basename "$side").err" ] || fail "the clock on $side said: $(cat "$work/$(basename "$side").err")"
done
[ "$(stat -c %a "$b/Data/$today")" = 600 ] || fail "the note arrived with mode $(stat -c %a "$b/Data/$today")"
echo "ok"
