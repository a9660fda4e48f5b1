#!/usr/bin/env bash
# The program running at midnight with an entry for the new day, its clock started a little before
# midnight and slowed down fifty times by libfaketime, so that a screen look takes a small part of
# one of its milliseconds: by the first day check after midnight (its interval is 50 ms) the alarm
# dot stands at the entry's alarm time and the calendar shows the day panel with the note.
#   midnight_test.sh KRONAVEL KV-MIDNIGHT-PROBE
. "$(dirname "$0")/lib.sh"
binary=$1
probe=$2

export TZ=UTC
e2e_begin

home="$work/clock"
mkdir -p "$home/Data"
cp "$binary" "$home/kronavel"
# No chimes, which would hold the program while they sound; the calendar open.
printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "[Position]" "Top=1500" "Left=6000" "Height=6000" \
  "Kalender=1" >"$home/Kronavel.ini"
entry=$(printf '[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r')
printf '%s\n' "$entry" >"$home/Data/12-12-2026.dat"
cd /

# 500 ms of the program's time before midnight are 25 s of real time, for the start and the docking
# of a sanitized build on a busy machine.
lead=500
speed=0.02
start_ns=$(date +%s%N)
start_at "2026-12-11 23:59:59.5" "x$speed" "$home/kronavel"
pid=$!
# Docked by the program's 25 ms tick, which the slow clock makes 1.25 s.
clock_and_calendar "$pid"
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'; }
read -r cx cy cw ch <<<"$(client "$clock")"
read -r kx ky _ <<<"$(client "$calendar")"

ms=$("$probe" "$start_ns" "$lead" "$speed" "$cx" "$cy" "$cw" "$ch" "$kx" "$ky" 07:15) ||
  fail "the reminder did not show as it should (see above)"
# 50 ms is the interval of the day check; the rest allows for the painting to reach the screen
# and for the look itself.
awk -v ms="$ms" 'BEGIN { exit !(ms <= 60) }' || fail "the reminder showed $ms ms after midnight"
echo "the alarm dot at 07:15 and the note were on the screen $ms ms after midnight"
[ "$(cat "$home/Data/12-12-2026.dat")" = "$entry" ] || fail "the entry changed: $(cat -A "$home/Data/12-12-2026.dat")"
echo "ok"
