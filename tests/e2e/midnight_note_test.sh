#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A note typed while the clock passes midnight, in the real program under libfaketime: every letter
# goes to the day the note was typed for, none to the new day's entry; once the focus has left the
# note, the calendar turns to the new day and shows its entry.
#   midnight_note_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
binary=$1

export TZ=UTC
e2e_begin

clock_home "$binary" "[Position]" "Top=1500" "Left=6000" "Height=6000" "Kalender=1"
tomorrow=$(printf '[Data]\r\nHinweis=Zahnarzt\r')
printf '%s\n' "$tomorrow" >"$home/Data/21-12-2026.dat"
cd /
start_at "2026-12-20 23:59:10" "" "$home/kronavel"
pid=$!
clock_and_calendar "$pid"

# The clock's caption begins with the time: "23:59:58 - 20.Dezember 2026".
caption() { xdotool getwindowname "$clock" 2>/dev/null; }
[[ "$(caption)" == 23:59:* ]] || fail "the program started too late to type before midnight: $(caption)"

# Sunday the 20th: weeks start on Monday, the 1st (a Tuesday) stands in cell 1, the 20th in cell 20,
# column 6 of row 2, whose middle lies 172, 132 pixels into the calendar.
xdotool mousemove --window "$calendar" 172 132 click 1 mousemove 0 0
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$calendar" ]; }
wait_until "the calendar did not take the keyboard focus" has_focus
near_midnight() { [[ "$(caption)" > "23:59:56" ]]; }
wait_until "the clock never came near midnight: $(caption)" near_midnight

# One letter at a time until midnight has passed and five more were typed in the new day.
letters=abcdefghijklmnopqrstuvwxyz typed="" after=0
while [ "$after" -lt 5 ]; do
  letter=${letters:$((${#typed} % 26)):1}
  xdotool type "$letter"
  typed+=$letter
  [[ "$(caption)" != 00:* ]] || after=$((after + 1))
  [ "${#typed}" -lt 400 ] || fail "midnight never came: $(caption)"
done
echo "typed ${#typed} letters, the last five after midnight"

file="$home/Data/20-12-2026.dat"
note_stored() { [ "$(cat "$file" 2>/dev/null)" = "$(printf '[Data]\r\nHinweis=%s\r' "$typed")" ]; }
wait_until "the note was not stored for the 20th: $(cat -A "$file" 2>/dev/null)" note_stored
[ "$(cat "$home/Data/21-12-2026.dat")" = "$tomorrow" ] ||
  fail "the new day's entry changed: $(cat -A "$home/Data/21-12-2026.dat")"

# The focus goes to the clock: the calendar shows the new day's entry, which, shown without an alarm
# time, gets "00:00" stored.
wmctrl -i -a "$clock"
turned() { [ "$(cat "$home/Data/21-12-2026.dat")" = "$(printf '[Data]\r\nHinweis=Zahnarzt\r\nAlarm=00:00\r')" ]; }
wait_until "the calendar did not turn to the new day: $(cat -A "$home/Data/21-12-2026.dat")" turned
note_stored || fail "the 20th's note changed: $(cat -A "$file")"
echo "ok"
