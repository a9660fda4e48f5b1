#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Pictures of every window, taken from the real program on a virtual display, so that they stay
# true: docs/screenshots/kronavel.png (the clock with its companions, shown at the top of the
# README) and one picture per window, and the focus mark on a check box, a text box, the calendar's
# day grid and a group switch of the chart (focus-*.png). The program runs in a folder of its own at a fixed moment
# (libfaketime), with a stored person, a note with an alarm time for the day, and every window
# open; the biorhythm chart is opened with its button and read under the mouse, as a user would.
#
# Usage: tools/screenshots.sh [KRONAVEL]   without a path it builds a Release clock in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh test
if [ $# -ge 1 ]; then
  kronavel=$(realpath "$1")
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target kv-shot >/dev/null
else
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
  cmake --build build -j"$(nproc)" --target kronavel kv-shot >/dev/null
  kronavel=$PWD/build/kronavel
fi
shot=$PWD/build/tools/kv-shot
out=$PWD/docs/screenshots
mkdir -p "$out"
. tests/e2e/lib.sh
e2e_begin

home="$work/kronavel"
mkdir -p "$home/Data"
cp "$kronavel" "$home/kronavel"
# The clock at 700, 150 pixels, the options window left of it, the calculator right of it, the
# calendar below it, the chart beside them all; chimes off, so the picture waits for nothing.
printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" \
  "[Position]" "Top=2250" "Left=10500" "Height=4455" "Options=1" "AgeCalc=1" "Kalender=1" \
  "[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" \
  "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=06" "Min=30" \
  "[Bio]" "Top=2250" "Left=19200" >"$home/Kronavel.ini"
printf '[Data]\r\nHinweis=Zahnarzt um 8 Uhr\r\nAlarm=07:15\r\n' >"$home/Data/11-12-2010.dat"

# A fixed day, at ten past ten.
TZ=Europe/Berlin start_at "2010-12-11 10:08:30" "" env KRONAVEL_HOME="$home" "$home/kronavel"
pid=$!
wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
# The companions by their widths: options 110 pixels, calculator 232, calendar 228, chart 536.
wait_until "the companions did not open" window_of_width "$pid" 228 >/dev/null
options=$(window_of_width "$pid" 110) age=$(window_of_width "$pid" 232) calendar=$(window_of_width "$pid" 228)
xdotool mousemove --window "$age" 112 272 click 1
wait_until "the chart did not open" window_of_width "$pid" 536 >/dev/null
bio=$(window_of_width "$pid" 536)
# The read-out under the mouse, over the chart date's column a little above the zero line.
xdotool mousemove --window "$bio" 278 150
wait_until "the chart's read-out did not show" is_viewable "$bio"
sleep 2  # the hands and the read-out settle on the screen; nothing here depends on it

# shoot NAME WINDOW...: the smallest rectangle around the windows' frames.
shoot() {
  local name=$1 l=99999 t=99999 r=0 b=0 x y w h
  shift
  for id in "$@"; do
    read -r x y w h <<<"$(frame_of "$id")"
    ((x < l)) && l=$x; ((y < t)) && t=$y
    ((x + w > r)) && r=$((x + w)); ((y + h > b)) && b=$((y + h))
  done
  "$shot" "$out/$name.png" "$l" "$t" "$((r - l))" "$((b - t))"
  echo "$out/$name.png"
}
shoot kronavel "$clock" "$options" "$age" "$calendar"
shoot clock "$clock"
shoot options "$options"
shoot age-calculator "$age"
shoot calendar "$calendar"
shoot biorhythm "$bio"

# The focus mark, where a keyboard user has put the focus: the chart takes it at its day list;
# five Tabs on is its first group switch. A click in the calendar's note box, then Tab to the day
# grid; a click on the clock's dial gives the focus back to its alarm box.
focused() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
settle() { sleep 0.5; }  # the mark is painted; nothing here depends on it
wait_until "the chart has not the focus" focused "$bio"
xdotool key --delay 100 Tab Tab Tab Tab Tab
settle
shoot focus-group-switch "$bio"
xdotool mousemove --window "$calendar" 114 54 click 1
wait_until "the calendar has not the focus" focused "$calendar"
settle
shoot focus-text-box "$calendar"
xdotool key Tab
settle
shoot focus-grid "$calendar"
xdotool mousemove --window "$clock" 150 200 click 1
wait_until "the clock has not the focus" focused "$clock"
settle
shoot focus-check-box "$clock"
