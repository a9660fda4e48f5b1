#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program running at midnight with an entry for the new day, its clock started a little before
# midnight and slowed down fifty times by libfaketime, so that a screen look takes a small part of
# one of its milliseconds: by the first day check after midnight (its interval is 50 ms) the alarm
# dot stands at the entry's alarm time and the calendar shows the day panel with the note. A failure
# says what the screen showed and when, in the program's time.
#   midnight_test.sh KRONAVEL KV-MIDNIGHT-PROBE
. "$(dirname "$0")/lib.sh"
binary=$1
probe=$2

export TZ=UTC
e2e_begin

# The program's home with the new day's entry; made again for every start.
entry=$(printf '[Data]\r\nHinweis=Zahnarzt\r\nAlarm=07:15\r')
fresh_home() {
  # The calendar open.
  clock_home "$binary" "[Position]" "Top=1500" "Left=6000" "Height=6000" "Kalender=1"
  printf '%s\n' "$entry" >"$home/Data/12-12-2026.dat"
}
client() { xwininfo -id "$1" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
  /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'; }
cd /

# The program's clock starts $lead ms of its time before midnight: 500 ms are 25 s of real time,
# for the start and the docking of a sanitized build. A busy machine can need longer; when the test
# itself was not ready to look before midnight, or looked too seldom to tell, that says nothing
# about the program, and it starts again with twice the time.
speed=0.02
# 50 ms is the interval of the day check; the rest allows for the painting to reach the screen.
deadline=60
lead=500
for attempt in 1 2 3; do
  fresh_home
  start_ns=$(date +%s%N)
  start_at "2026-12-11 23:59:$(awk -v l="$lead" 'BEGIN { printf "%06.3f", 60 - l / 1000 }')" "x$speed" "$home/kronavel"
  pid=$!
  # Docked by the program's 25 ms tick, which the slow clock makes 1.25 s.
  clock_and_calendar "$pid"
  read -r cx cy cw ch <<<"$(client "$clock")"
  read -r kx ky _ <<<"$(client "$calendar")"
  status=0
  seen=$("$probe" "$start_ns" "$lead" "$speed" "$cx" "$cy" "$cw" "$ch" "$kx" "$ky" 07:15 "$deadline" 2>"$work/probe.err") ||
    status=$?
  case $status in
    0) break ;;
    3) echo "start $attempt, $lead ms before midnight: the test could not tell: $(cat "$work/probe.err")" >&2 ;;
    *) fail "the reminder did not show as it should: $(cat "$work/probe.err")" ;;
  esac
  kill "$pid"
  wait_for_exit "$pid"
  pid=""
  lead=$((lead * 2))
done
[ "$status" -eq 0 ] || fail "three starts, the last $((lead / 2)) ms of the program's time before midnight, left the test no time to look"
echo "$seen"
[ "$(cat "$home/Data/12-12-2026.dat")" = "$entry" ] || fail "the entry changed: $(cat -A "$home/Data/12-12-2026.dat")"
echo "ok"
