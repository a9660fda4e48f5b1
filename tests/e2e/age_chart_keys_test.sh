#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The age calculator and the biorhythm chart from the keyboard alone (xdotool keys on the test's
# own display), on today's date, with a screen reader listening on the test's own accessibility
# bus:
# - from the clock, Tab to "?" and Space open the calculator at its name box; Tab goes through
#   the birth boxes, where a birth is typed, to "Speichern", and Space stores the person; the
#   figures are heard with their units, and no running figure is announced as it changes;
# - Tab to "Biorhythmus" and Space open the chart on today's date, drawn with no message; Space on
#   each group switch draws its group; on the chart the arrows move the read-out from day to day;
#   Escape closes the chart as its close button does, and the keyboard is back at "Biorhythmus".
#   age_chart_keys_test.sh KRONAVEL KV-SHOT KV-COLOUR-COUNT
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1") shot=$(realpath "$2") colours=$(realpath "$3")

desktop_start
home=$(mktemp -d)
pid="" listener=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$listener" ] || kill "$listener" 2>/dev/null || true
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT
cp "$binary" "$home/kronavel"
cd /
screen_reader_on

printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" >"$home/Kronavel.ini"
KRONAVEL_HOME="$home" "$home/kronavel" &
pid=$!
wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
wait_until "the clock has no keyboard focus" focus_is "check box|ALARM"

# --- The age calculator: a birth typed field by field, stored, its figures heard.
tab_to "push button|Altersberechnung"
press space "combo box|Name"
# A screen reader listens from here on: it is told of the weekday of the birth as it changes, but of
# none of the figures that change with every key and every second.
/usr/bin/python3 "$here/name_changes.py" "$pid" >"$home/announced" 2>"$home/listener-errors" &
listener=$!
listening() { [ -s "$home/announced" ]; }
wait_until "the listener did not start: $(cat "$home/listener-errors")" listening
xdotool key ctrl+a type --delay 30 "Erika"
for field in "Geburtstag Tag:15" "Geburtstag Monat:06" "Geburtstag Jahr:2008" "Geburtszeit Stunde:00" "Geburtszeit Minute:00"; do
  press Tab "text|${field%:*}"
  xdotool key ctrl+a type --delay 30 "${field#*:}"
done
press Tab "push button|Speichern"
xdotool key space
stored() { grep -q $'^User1=Erika\r$' "$home/Kronavel.ini" && grep -q $'^Year=2008\r$' "$home/Kronavel.ini"; }
wait_until "Erika was not stored: $(cat "$home/Kronavel.ini")" stored

# Whole years since 15 June 2008, as the calculator counts them today.
years=$(($(date +%Y) - 2008 - ($(date +%m%d) < 615 ? 1 : 0)))
figure() { heard_of "$pid" | grep -E "^label\|-?[0-9]+ $1\$" | head -n 1 | cut -d'|' -f2 | cut -d' ' -f1; }
years_heard() { [ "$(figure Jahre)" = "$years" ]; }
wait_until "the years are not heard as $years Jahre: $(heard_of "$pid" | grep Jahre | paste -sd' ')" years_heard
# The seconds run on, read anew whenever asked.
first=$(figure Sekunden)
later() { [ "$(figure Sekunden)" -ge $((first + 2)) ]; }
wait_until "the seconds heard do not run on from $first" later
kill "$listener"
wait "$listener" 2>/dev/null || true
listener=""
grep -qx "Sonntag" "$home/announced" || fail "the weekday of the birth was not told: $(paste -sd' ' "$home/announced")"
! grep -E ' (Jahre|Monate|Wochen|Tage|Stunden|Minuten|Sekunden)$' "$home/announced" ||
  fail "running figures were announced: $(grep -c . "$home/announced") names"

# --- The chart on today's date, its groups pressed with Space, its read-out moved with the arrows.
tab_to "push button|Biorhythmus"
press space "combo box|Tag [0-9]*"
wait_until "the chart did not open" window_of_width "$pid" 536 >/dev/null
bio=$(window_of_width "$pid" 536)
read -r bx by <<<"$(origin_of "$bio")"
# The chart: 521 x 321 pixels, 8, 38 into the window.
chart_colours() {
  "$shot" "$home/shot.png" && "$colours" "$home/shot.png" $((bx + 8)) $((by + 38)) 521 321 FF0000 FFFF00 FFC864
}
drawn() {
  local red yellow orange
  read -r red yellow orange <<<"$(chart_colours)"
  case $1 in
    primary) [ "$red" -gt 200 ] && [ "$yellow" = 0 ] && [ "$orange" = 0 ] ;;
    secondary) [ "$red" = 0 ] && [ "$yellow" -gt 200 ] && [ "$orange" = 0 ] ;;
    astrological) [ "$red" = 0 ] && [ "$yellow" = 0 ] && [ "$orange" -gt 200 ] ;;
  esac
}
wait_until "today's primary cycles are not drawn: red, yellow, orange $(chart_colours)" drawn primary
heard_of "$pid" --showing | grep -q "The Entered date is not valid" && fail "the chart opened with the message"
[ "$(heard_of "$pid" --showing | grep -cE '^combo box\|(Tag|Monat|Jahr) [0-9]+$')" = 3 ] ||
  fail "the date lists are not heard by their names and values"

for group in "Sekundärer Zyklus:secondary" "Astrologischer Zyklus:astrological" "Primärer Zyklus:primary"; do
  tab_to "push button|${group%:*}"
  xdotool key space
  wait_until "Space on ${group%:*} did not draw it: red, yellow, orange $(chart_colours)" drawn "${group#*:}"
done
heard_of "$pid" --showing | grep -q "^image|Primärer Zyklus, " || fail "the chart is not heard as the primary cycles"

tab_to "image|Primärer Zyklus, *"
# The moment the chart is heard at, from its name: "Primärer Zyklus, 06.03.2026: physikalisch ...".
read_out() { focused_in "$pid" | sed -n 's/^image|Primärer Zyklus, \([0-9.]*\): physikalisch .*/\1/p'; }
read_out_is() { [ "$(read_out)" = "$1" ] && heard_of "$pid" --showing | grep -qxF "label|$1"; }
xdotool key Right
wait_until "Right did not move the read-out to tomorrow: $(read_out)" read_out_is "$(date -d tomorrow +%d.%m.%Y)"
xdotool key Left Left
wait_until "Left did not move the read-out to yesterday: $(read_out)" read_out_is "$(date -d yesterday +%d.%m.%Y)"

press Escape "push button|Biorhythmus"
closed() { ! window_of_width "$pid" 536 >/dev/null; }
wait_until "Escape did not close the chart" closed
grep -q $'^\\[Bio\\]\r$' "$home/Kronavel.ini" || fail "closing did not store the chart's place: $(cat "$home/Kronavel.ini")"
wmctrl -i -c "$clock"
wait_for_exit "$pid"
pid=""
echo "ok"
