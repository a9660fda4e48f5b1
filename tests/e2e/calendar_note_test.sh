#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A note typed on a day of the calendar under the real program: the first key creates the day's
# file in the data folder with the note, the note emptied deletes it.
#   calendar_note_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
binary=$1

e2e_begin

clock_home "$binary" "[Position]" "Kalender=1"
cd /
# Thursday, 5 March 2026: weeks start on Monday, the 1st stands in cell 6 and the 12th in cell 17.
start_at "2026-03-05 10:00:00" "" "$home/kronavel"
pid=$!
clock_and_calendar "$pid"

# Cell 17: column 3, row 2 of the grid, whose box is 120 + 1020 twips from the window's corner;
# its middle is 1507, 1987 twips, 100, 132 pixels.
file="$home/Data/12-03-2026.dat"
xdotool mousemove --window "$calendar" 100 132 click 1 mousemove 0 0
# The press makes the day current and gives the note box the keyboard focus.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$calendar" ]; }
wait_until "the calendar did not take the keyboard focus" has_focus
xdotool type --delay 30 "Zahnarzt um 8"
has_note() { [ "$(cat "$file" 2>/dev/null)" = "$(printf '[Data]\r\nHinweis=Zahnarzt um 8\r')" ]; }
wait_until "no day file holding the note" has_note
[ "$(ls "$home/Data")" = "12-03-2026.dat" ] || fail "other files in the data folder: $(ls "$home/Data")"

xdotool key --delay 30 ctrl+a BackSpace
gone() { [ ! -e "$file" ]; }
wait_until "the day file stayed after the note was emptied" gone
echo "ok"
