#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calendar from the keyboard alone (xdotool keys on the test's own display), with a screen
# reader listening on the test's own accessibility bus. The clock starts on Thursday, 5 March
# 2026 (libfaketime): Tab to "#" and Space open the calendar at its note box; Tab goes on to the
# day grid, heard as a table whose selected day is today in full; Page Down and the arrows go to
# a day of April; Enter takes the note box there, and the note typed lands in that day's file. The
# Tab cycle goes through both scroll bars and never to the calendar's focus holder out of sight.
#   calendar_keys_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1")

desktop_start
home=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT
cp "$binary" "$home/kronavel"
cd /
screen_reader_on

printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" >"$home/Kronavel.ini"
start_at "2026-03-05 10:00:00" "" env KRONAVEL_HOME="$home" "$home/kronavel"
pid=$!

focused() { focused_in "$pid"; }
# The day selected in the grid, "name|description".
selected_day() { heard_of "$pid" --state selected --described | grep '^table cell|' | cut -d'|' -f2-; }
selected_is() { [ "$(selected_day)" = "$1" ]; }

wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
wait_until "the clock has no keyboard focus" focus_is "check box|ALARM"
tab_to "push button|Kalender"
press space "text|Notiz"
press Tab "table|Tage"
wait_until "today is not heard selected: $(selected_day)" selected_is "5|Donnerstag, 5. März 2026, kein Eintrag"

# A day of the next month: Page Down to 5 April, then two days on.
xdotool key Next
wait_until "Page Down did not go to 5 April: $(selected_day)" selected_is "5|Sonntag, 5. April 2026, kein Eintrag"
xdotool key Right Right
wait_until "the arrows did not go to 7 April: $(selected_day)" selected_is "7|Dienstag, 7. April 2026, kein Eintrag"
focus_is "table|Tage" || fail "the grid lost the focus to $(focused)"
press Return "text|Notiz"
xdotool type --delay 30 "Zahnarzt um 8"
file="$home/Data/07-04-2026.dat"
has_note() { [ "$(cat "$file" 2>/dev/null)" = "$(printf '[Data]\r\nHinweis=Zahnarzt um 8\r')" ]; }
wait_until "no day file of 7 April holding the note: $(ls "$home/Data")" has_note
[ "$(ls "$home/Data")" = "07-04-2026.dat" ] || fail "other files in the data folder: $(ls "$home/Data")"

# Round the Tab cycle from the note box: both scroll bars, never the focus holder "Kalender".
cycle="" now=$(focused)
for _ in $(seq 1 20); do
  now=$(tab_from "$now")
  [ "$now" = "text|Notiz" ] && break
  cycle="$cycle,$now"
done
[[ "$cycle" == ",table|Tage,scroll bar|Monat,scroll bar|Jahr,"* ]] || fail "the Tab cycle after the note: $cycle"
[[ "$cycle" != *"push button|Kalender"* ]] || fail "Tab came to the focus holder: $cycle"

# The day now holds an entry; Home goes back to today.
press Tab "table|Tage"
wait_until "7 April is not heard with its entry: $(selected_day)" selected_is "7|Dienstag, 7. April 2026, mit Eintrag"
xdotool key Home
wait_until "Home did not go to today: $(selected_day)" selected_is "5|Donnerstag, 5. März 2026, kein Eintrag"
wmctrl -i -c "$clock"
wait_for_exit "$pid"
pid=""
echo "ok"
