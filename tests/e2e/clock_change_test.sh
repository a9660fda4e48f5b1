#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program in Central European time across the clock changes of 2027, across midnight and
# across a system clock set by hours, under libfaketime, with every sound it plays counted through
# an ALSA device of the test's own: each opening of the device runs a pipe that notes how many
# bytes it was given, and the byte counts tell the four recordings apart. The program's clock is
# read from a file that the test rewrites, so the test moves it to each moment of interest while it
# runs, however slowly it started.
#   - forward (28 March, 02:00 CET becomes 03:00 CEST): one hour chime at 03:00, none for the
#     skipped hour; an alarm set for 02:30 rings from 03:00:00 on, instead of not at all;
#   - back (31 October, 03:00 CEST becomes 02:00 CET): in the repeated hour the chimes play as the
#     title says: a minute chime at the second 02:00:00, no hour chime, as the hour shown is 2 again;
#   - midnight into the day the clocks go forward, and the system clock set back and forward by
#     hours: the day check takes the new day's entry and its alarm rings.
. "$(dirname "$0")/lib.sh"
binary=$1
libfaketime=$(faketime_lib)
e2e_begin
pids=()
# shellcheck disable=SC2154  # p is the loop's own
trap 'for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done; e2e_end' EXIT

# The name of the recording of each byte count (sample data only, as the device receives it).
name_of() {
  case $1 in
    22866) echo alarm ;; 29352) echo hchime ;; 12600) echo mchime ;; 17224) echo schime ;; *) echo "?$1" ;;
  esac
}

# start NAME CHIMES [DAY-FILE ALARM]...: starts the clock in a folder of its own with the chime
# boxes as CHIMES says (1 or 0), calendar entries for the given days (DD-MM-YYYY) with their alarm
# times, and waits for its window. Sets home and id.
start() {
  local name=$1 chimes=$2
  shift 2
  home="$work/$name"
  mkdir -p "$home/Data"
  printf '[Sound]\r\nSekunden=%s\r\nMinuten=%s\r\nStunden=%s\r\n' "$chimes" "$chimes" "$chimes" >"$home/Kronavel.ini"
  while [ $# -ge 2 ]; do
    printf '[Data]\r\nHinweis=Erinnerung\r\nAlarm=%s\r\n' "$2" >"$home/Data/$1.dat"
    shift 2
  done
  cat >"$home/asound.conf" <<CONF
pcm.!default {
  type file
  slave { pcm { type null } }
  file "|/bin/sh -c 'wc -c >> $home/played'"
  format "raw"
}
CONF
  : >"$home/played"
  echo "+0" >"$home/faketime"
  cp "$binary" "$home/kronavel"
  # An offset from the real time rather than a local date (a local time of the repeated hour would
  # be ambiguous), read anew at every look at the clock; the timers keep the real monotonic clock.
  # A sanitized build wants its runtime first among the libraries; libfaketime goes first here.
  TZ=Europe/Berlin FAKETIME_TIMESTAMP_FILE="$home/faketime" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD="$libfaketime" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    ALSA_CONFIG_PATH="$home/asound.conf" KRONAVEL_HOME="$home" "$home/kronavel" &
  pids+=($!)
  wait_until "$name: no clock window" clock_window_of "$!" >/dev/null
  id=$(clock_window_of "$!")
}

# move_to "YYYY-MM-DD HH:MM:SS" TITLE: sets the program's clock to that moment (UTC) and waits
# until its title shows TITLE's beginning, then for the next second: the jump sounds what a clock
# set by hand sounds, and what follows is counted from there (sets mark).
move_to() {
  echo "+$(($(date -u -d "$1" +%s) - $(date +%s)))s" >"$home/faketime"
  wait_until "the clock never showed $2 (it shows $(title_of "$id"))" title_starts "$id" "$2"
  local first
  first=$(title_of "$id")
  wait_until "the clock stands at $first" title_differs "$id" "$first"
  mark=$(wc -l <"$home/played")
}

# until_title TITLE: waits until the title begins with TITLE; sounds holds the sounds since the
# mark, one name a line.
until_title() {
  wait_until "the title never reached $1 (it shows $(title_of "$id"))" title_starts "$id" "$1"
  sounds=$(tail -n +"$((mark + 1))" "$home/played" | while read -r bytes; do name_of "$bytes"; done)
}

title_of() { xdotool getwindowname "$1" 2>/dev/null || true; }
title_starts() { [[ "$(title_of "$1")" == "$2"* ]]; }
title_differs() { [ "$(title_of "$1")" != "$2" ]; }
count() { grep -cx "$1" <<<"$sounds" || true; }
heard() { tr '\n' ' ' <<<"$sounds"; }

# Forward: 00:59:56 UTC is 01:59:56 CET; four seconds later it is 03:00:00 CEST.
start spring 1
move_to "2027-03-28 00:59:56" "01:59:5"
until_title "03:00:02"
[ "$(count hchime)" = 1 ] || fail "spring: $(count hchime) hour chimes, not 1: $(heard)"
[ "$(count mchime)" = 1 ] || fail "spring: $(count mchime) minute chimes, not 1: $(heard)"
grep -A1 -x mchime <<<"$sounds" | grep -qx hchime || fail "spring: the hour chime did not follow the minute chime: $(heard)"
[ "$(count schime)" -ge 2 ] || fail "spring: only $(count schime) second chimes: $(heard)"

# Back: 00:59:56 UTC is 02:59:56 CEST; four seconds later it is 02:00:00 CET.
start autumn 1
move_to "2027-10-31 00:59:56" "02:59:5"
until_title "02:00:02"
[ "$(count hchime)" = 0 ] || fail "autumn: an hour chime in the repeated hour: $(heard)"
[ "$(count mchime)" = 1 ] || fail "autumn: $(count mchime) minute chimes, not 1: $(heard)"
[ "$(count schime)" -ge 2 ] || fail "autumn: only $(count schime) second chimes: $(heard)"

# An alarm at 02:30, a time the night of the change does not have. The day check arms it from the
# day's entry when the clock comes to that day from the day before (it tells days apart by their
# weekday, so the jump from the real date could go unnoticed on a Sunday).
start gap 1 28-03-2027 02:30
move_to "2027-03-27 11:00:00" "12:00:0"
move_to "2027-03-28 00:59:55" "01:59:5"
until_title "03:00:04"
first_alarm=$(grep -nx alarm <<<"$sounds" | head -n 1 | cut -d: -f1 || true)
[ -n "$first_alarm" ] || fail "gap: the alarm never rang: $(heard)"
[ "$(count alarm)" -ge 4 ] || fail "gap: the alarm rang $(count alarm) times by 03:00:04: $(heard)"
[ "$(head -n "$first_alarm" <<<"$sounds" | grep -cx hchime)" = 1 ] || fail "gap: not one hour chime before the alarm: $(heard)"
[ -z "$(tail -n +"$((first_alarm + 1))" <<<"$sounds" | grep -vx alarm || true)" ] || fail "gap: chimes in the alarm's minute: $(heard)"

# Midnight into the day the clocks go forward, whose entry rings at 00:00.
start midnight 0 28-03-2027 00:00
move_to "2027-03-27 11:00:00" "12:00:0"
move_to "2027-03-27 22:59:57" "23:59:5"
until_title "00:00:02"
[ "$(count alarm)" -ge 2 ] || fail "midnight: the new day's alarm rang $(count alarm) times: $(heard)"

# The system clock set back by thirteen hours, into the day before, whose entry rings at 23:00;
# then forward by eleven hours, past midnight into the day after, whose entry rings at 10:00.
start setback 0 27-03-2027 23:00 28-03-2027 07:00 29-03-2027 10:00
move_to "2027-03-27 11:00:00" "12:00:0"
move_to "2027-03-28 11:00:00" "13:00:0"
until_title "13:00:03"
[ "$(count alarm)" = 0 ] || fail "setback: an alarm at 13:00: $(heard)"
move_to "2027-03-27 21:59:58" "22:59:5"
until_title "23:00:02"
[ "$(count alarm)" -ge 2 ] || fail "setback: the day before's alarm rang $(count alarm) times: $(heard)"
move_to "2027-03-29 07:59:58" "09:59:5"
until_title "10:00:02"
[ "$(count alarm)" -ge 2 ] || fail "setforward: the day after's alarm rang $(count alarm) times: $(heard)"
echo "ok"
