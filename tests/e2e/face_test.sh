#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock on a real display: the dial ring, the ticks, the hands, the hub and the numerals where
# the face's layout puts them at the time in the title; each companion window opened by its
# button, docked where the docking rules put it and hidden by a second click; the options window
# following the clock to the bottom of the screen.
#   face_test.sh KRONAVEL KV-SHOT KV-FACE-CHECK
. "$(dirname "$0")/lib.sh"
binary=$1
shot=$2
check=$3

results=$PWD
e2e_begin

# An empty folder with the program and settings of the test's own: the clock 400 x 400 pixels at
# 400, 100, and no chimes, which would hold the hands while they sound.
clock_home "$binary" "[Position]" "Top=1500" "Left=6000" "Height=6000"
cd /
"$home/kronavel" &
pid=$!
clock=$(window_of "$pid")
expect_frame "$clock" "400 100 400 400" "the clock's settings"
screen_height=$(xwininfo -root | awk '/Height:/ {print $NF}')

# --- The face --------------------------------------------------------------------------------

title_time() { xdotool getwindowname "$clock" | cut -c1-8; }
title_is_time() { [[ "$(title_time)" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2}$ ]]; }
title_moved_from() { [ "$(title_time)" != "$1" ]; }

wait_until "the title never showed the time of day" title_is_time
# Shot right after the second turns, the face and the title agree; should the shot still take
# longer than the rest of that second, the checker accepts any second it spanned.
first=$(title_time)
wait_until "the time in the title stands still at $first" title_moved_from "$first"
before=$(title_time)
"$shot" "$work/face.png" || fail "no screenshot"
after=$(title_time)
read -r cx cy cw ch <<<"$(xwininfo -id "$clock" | awk '/Absolute upper-left X/ {x = $NF}
  /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')"
# On a busy machine the shot can take seconds: every second from before to after may be on it.
times=()
t=$(date -d "$before" +%s)
end=$(date -d "$after" +%s)
[ "$end" -ge "$t" ] || end=$((end + 86400))  # across midnight
while [ "$t" -le "$end" ] && [ ${#times[@]} -lt 60 ]; do
  times+=("$(date -d "@$t" +%H:%M:%S)")
  t=$((t + 1))
done
if ! "$check" face "$work/face.png" "$cx" "$cy" "$cw" "$ch" "${times[@]}"; then
  cp "$work/face.png" "$results/e2e_face_failure.png"
  fail "the face differs from its layout (client area $cx, $cy, $cw x $ch); the screenshot is $results/e2e_face_failure.png"
fi

# --- The companion windows -------------------------------------------------------------------

# The shown companion windows, one id a line.
companions() { companions_of "$pid"; }

# Clicks a point of the clock's client area and takes the pointer away, before a tooltip opens.
click_clock() { xdotool mousemove --window "$clock" "$1" "$2" click 1 mousemove 0 0; }

new_companion() { comm -13 <(sort <<<"$1") <(companions | sort) | grep .; }

# Clicks a button and prints the one companion window that it shows.
open_with() {
  local name=$1 before found
  before=$(companions)
  click_clock "$2" "$3"
  wait_until "no window appeared for the $name button" new_companion "$before" >/dev/null
  found=$(new_companion "$before")
  [ "$(wc -l <<<"$found")" = 1 ] || fail "the $name button showed more than one window: $found"
  echo "$found"
}

is_hidden() { ! is_viewable "$1"; }

close_with() {
  click_clock "$2" "$3"
  wait_until "the $1 button's second click left its window shown" is_hidden "$4"
}

# Ids of the shown companions; empty while hidden.
options=""
agecalc=""
calendar=""

size_of() { frame_of "$1" | cut -d' ' -f3-4; }

# "name left top" of each shown companion where the docking rules put it beside the clock as it
# stands now, and where it is.
wanted_places() {
  # shellcheck disable=SC2046
  "$check" places "$screen_height" $(frame_of "$clock") \
    ${options:+options $(size_of "$options")} \
    ${agecalc:+agecalc $(size_of "$agecalc")} \
    ${calendar:+calendar $(size_of "$calendar" | cut -d' ' -f2)}
}
actual_places() {
  [ -z "$options" ] || echo "options $(frame_of "$options" | cut -d' ' -f1-2)"
  [ -z "$agecalc" ] || echo "agecalc $(frame_of "$agecalc" | cut -d' ' -f1-2)"
  [ -z "$calendar" ] || echo "calendar $(frame_of "$calendar" | cut -d' ' -f1-2)"
}
docked() { [ "$(actual_places)" = "$(wanted_places)" ]; }

# Waits until every shown companion sits where the rules put it.
expect_docked() {
  local deadline
  deadline=$(($(now_ms) + patience * 1000))
  until docked; do
    if [ "$(now_ms)" -ge "$deadline" ]; then
      fail "$(printf 'with the clock at %s the companions stand at\n%s\nnot where the docking rules put them:\n%s' \
        "$(frame_of "$clock")" "$(actual_places)" "$(wanted_places)")"
    fi
    sleep 0.05
  done
}

# The buttons: "@" at client pixels 2..18, "?" right of it, "#" below it.
options=$(open_with options 10 10)
expect_docked
agecalc=$(open_with "age calculator" 27 10)
expect_docked
calendar=$(open_with calendar 10 27)
expect_docked

# Low on the screen, where the options window would reach below the bottom, it goes above the
# clock, left edges aligned, and the others make way.
read -r _ options_height <<<"$(size_of "$options")"
read -r left top _ <<<"$(frame_of "$clock")"
xdotool windowmove "$clock" 700 $((screen_height - options_height + 40))
clock_moved() { [ "$(frame_of "$clock" | cut -d' ' -f1-2)" != "$left $top" ]; }
wait_until "the window manager did not move the clock" clock_moved
read -r _ top _ <<<"$(frame_of "$clock")"
[ $((top + options_height)) -gt "$screen_height" ] || fail "the clock at top $top is not low enough for the test"
expect_docked

close_with calendar 10 27 "$calendar"
calendar=""
close_with "age calculator" 27 10 "$agecalc"
agecalc=""
expect_docked
close_with options 10 10 "$options"
options=""

wmctrl -i -c "$clock"
clock_ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_until "the clock still runs after its window was closed" clock_ended
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the clock ended with status $status"
echo "ok"
