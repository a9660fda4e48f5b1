#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The age calculator and the biorhythm chart in the real program at a fixed moment (libfaketime
# starts its clock at 15 June 2009, 10:00, and lets it run): the figures for a birth typed as 365
# days ago at 00:00 and the seconds counting up, as a screen reader hears them; a stored person
# back after a restart; the chart with its primary cycles, another group drawn by its label, and
# the date and percentage under the mouse; a name typed is stored as typed, never completed from
# the list; the people of a settings file written elsewhere, each picked with their fields.
# Usage: age_test.sh KRONAVEL KV-SHOT KV-COLOUR-COUNT   (KV_E2E_KEEP=DIR keeps its folder there)
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1") shot=$(realpath "$2") colours=$(realpath "$3")
names="$here/names.py"
faketime_lib=$(compgen -G '/usr/lib/*/faketime/libfaketime.so.1' | head -n 1)
[ -n "$faketime_lib" ] || fail "libfaketime is missing (Debian: faketime)"

desktop_start
home=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "${KV_E2E_KEEP:-}" ] || cp -r "$home" "$KV_E2E_KEEP"
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT
cp "$binary" "$home/kronavel"
cd /

screen_reader_on

# The program itself is the process started, with libfaketime first among its libraries.
start() {
  LD_PRELOAD=$faketime_lib FAKETIME="@2009-06-15 10:00:00" \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" KRONAVEL_HOME="$home" "$home/kronavel" &
  pid=$!
}

# Clicks the point x, y (pixels) inside a window.
click_in() {
  local ox oy
  read -r ox oy <<<"$(origin_of "$1")"
  xdotool mousemove $((ox + $2)) $((oy + $3)) click 1
}
# Replaces the text of the box at x, y inside a window by typing.
type_in() {
  click_in "$1" "$2" "$3"
  xdotool key ctrl+a type "$4"
}
heard() { "$names" "$pid" >"$home/heard" 2>>"$home/heard-errors"; }
hears() { heard && grep -qxF "$1" "$home/heard"; }
# The seven figures of the age calculator, each heard with its unit ("0 Jahre"), without the units.
figures() {
  heard && grep -E '^label\|-?[0-9]+ (Jahre|Monate|Wochen|Tage|Stunden|Minuten|Sekunden)$' "$home/heard" | head -n 7 |
    cut -d'|' -f2 | cut -d' ' -f1 | paste -sd' '
}
figures_start() { [[ "$(figures)" == "0 11 52 365 8770 "* ]]; }

# --- The figures of a birth 365 days ago, typed into the calculator.
printf '%s\r\n' "[Position]" "Options=0" "AgeCalc=1" >"$home/Kronavel.ini"
start
wait_until "the age calculator did not open" window_of_width "$pid" 232 >/dev/null
age=$(window_of_width "$pid" 232)
# Day, month and year 15.06.2008; the time stays 00:00.
type_in "$age" 25 62 15
type_in "$age" 66 62 06
type_in "$age" 113 62 2008
wait_until "the figures are not 0 years, 11 months, 52 weeks, 365 days, 8770 hours: $(figures)" figures_start
read -r _ _ _ _ _ minutes seconds <<<"$(figures)"
{ [ "$minutes" -ge 526200 ] && [ "$seconds" -ge $((60 * minutes)) ] && [ "$seconds" -lt $((60 * minutes + 60)) ]; } ||
  fail "minutes $minutes and seconds $seconds disagree"
counts_up() { read -r _ _ _ _ _ _ later <<<"$(figures)"; [ "$later" -gt "$seconds" ]; }
wait_until "the seconds do not count up from $seconds" counts_up

# --- A stored person survives a restart and is listed.
type_in "$age" 60 19 Erika
click_in "$age" 187 19  # "Speichern"
stored() { grep -q $'^User1=Erika\r$' "$home/Kronavel.ini"; }
wait_until "Erika was not stored: $(cat "$home/Kronavel.ini")" stored
for line in "Users=1" "[Erika]" "Day=15" "Month=06" "Year=2008" "Hour=00" "Min=00"; do
  grep -qxF "$line"$'\r' "$home/Kronavel.ini" || fail "no $line in $(cat -A "$home/Kronavel.ini")"
done
wmctrl -i -c "$(clock_window_of "$pid")"
wait_for_exit "$pid"
grep -qxF $'LastUser=Erika\r' "$home/Kronavel.ini" || fail "LastUser is not Erika"

start
wait_until "the age calculator did not open again" window_of_width "$pid" 232 >/dev/null
age=$(window_of_width "$pid" 232)
listed() { hears 'combo box|Name' && hears 'list item|Erika'; }
wait_until "Erika is not listed after the restart: $(cat "$home/heard")" listed

# --- Typed with real keys, "Eri" stays "Eri": the list does not complete it to Erika.
type_in "$age" 113 62 1990
type_in "$age" 60 19 Eri
click_in "$age" 187 19  # "Speichern"
stored_eri() { grep -q $'^User2=Eri\r$' "$home/Kronavel.ini"; }
wait_until "Eri was not stored as typed: $(cat "$home/Kronavel.ini")" stored_eri
year_of() { tr -d '\r' <"$home/Kronavel.ini" | awk -v s="[$1]" '/^\[/ {in_s = ($0 == s)} in_s && /^Year=/ {print substr($0, 6)}'; }
[ "$(year_of Eri)" = 1990 ] || fail "Eri's year is $(year_of Eri)"
[ "$(year_of Erika)" = 2008 ] || fail "Erika's year became $(year_of Erika)"

# --- The chart: primary cycles, the secondary ones by their label, the read-out under the mouse.
click_in "$age" 112 272  # "B I O R H Y T H M U S"
wait_until "the chart did not open" window_of_width "$pid" 536 >/dev/null
bio=$(window_of_width "$pid" 536)
read -r bx by <<<"$(origin_of "$bio")"
# The chart: 521 x 321 pixels, 8, 38 into the window.
chart_colours() {
  "$shot" "$home/shot.png" && "$colours" "$home/shot.png" $((bx + 8)) $((by + 38)) 521 321 FF0000 00FF00 0000FF FFFF00
}
primary() { read -r red green blue yellow <<<"$(chart_colours)"; [ "$red" -gt 200 ] && [ "$green" -gt 200 ] && [ "$blue" -gt 200 ] && [ "$yellow" = 0 ]; }
wait_until "no primary cycles: red, green, blue, yellow $(chart_colours)" primary
click_in "$bio" 300 374  # "Sekundärer Zyklus"
secondary() { read -r red _ _ yellow <<<"$(chart_colours)"; [ "$red" = 0 ] && [ "$yellow" -gt 200 ]; }
wait_until "the secondary group was not drawn: red, green, blue, yellow $(chart_colours)" secondary
hears_chart() { heard && grep -q "^image|$1, " "$home/heard"; }
wait_until "the chart is not heard as the secondary cycles" hears_chart 'Sekundärer Zyklus'

# X 3960 and Y 2280 in the chart: the chart date at noon, 0 %; X 3840 and Y 120: the date, 100 %.
xdotool mousemove $((bx + 8 + 264)) $((by + 38 + 152))
noon() { hears 'label|15.06.2009 12:00:00' && hears 'label|  0%'; }
wait_until "no read-out of noon and 0 %: $(grep '^label' "$home/heard" | tail -n 4 | paste -sd' ')" noon
xdotool mousemove $((bx + 8 + 256)) $((by + 38 + 8))
top() { hears 'label|15.06.2009' && hears 'label|  100%'; }
wait_until "no read-out of the date and 100 %: $(grep '^label' "$home/heard" | tail -n 4 | paste -sd' ')" top

# --- A settings file written through the Windows profile functions: sections named as typed,
# "[a=b]", "[x]]", "[a]b]", "[%Rabatt]", Windows-1252. Start-up shows the last person, and each
# person picked with the arrow key shows their five fields.
wmctrl -i -c "$(clock_window_of "$pid")"
wait_for_exit "$pid"
{
  cat "$here/../age/fixtures/windows_people.ini"
  printf '%s\r\n' "[Position]" "Options=0" "AgeCalc=1"
} >"$home/Kronavel.ini"
start
wait_until "the age calculator did not open with the people written elsewhere" window_of_width "$pid" 232 >/dev/null
age=$(window_of_width "$pid" 232)
# The name and the five birth fields, as a screen reader reads them.
texts() { "$names" "$pid" --texts 2>/dev/null | paste -sd'|'; }
shows() { [ "$(texts)" = "$1" ]; }
wait_until "start-up does not show a=b with the fields: $(texts)" shows "a=b|01|02|1971|03|04"
click_in "$age" 60 19
for person in "Anna|07|10|1967|06|30" "a=b|01|02|1971|03|04" "x]|11|12|1982|13|14" "a]b|21|03|1993|23|59" \
  "%Rabatt|15|05|2004|12|00" "Jürgen Bäcker|29|02|1956|00|05" "Käthe Großmann|31|12|1999|23|58" \
  "Zoë|05|06|2010|08|15"; do
  xdotool key Down
  wait_until "the pick did not show $person: $(texts)" shows "$person"
done
echo "ok"
