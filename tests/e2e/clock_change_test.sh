#!/usr/bin/env bash
# The real program across the two clock changes of 2027 in Central Europe, under libfaketime, with
# every sound it plays counted through an ALSA device of the test's own: each opening of the
# device runs a pipe that notes how many bytes it was given, and the byte counts tell the four
# recordings apart.
#   - forward (28 March, 02:00 CET becomes 03:00 CEST): one hour chime at 03:00, none for the
#     skipped hour, the title jumps from 01:59:59 to 03:00:00;
#   - back (31 October, 03:00 CEST becomes 02:00 CET): in the repeated hour the chimes play as the
#     title says: a minute chime at the second 02:00:00, no hour chime, as the hour shown is 2 again.
. "$(dirname "$0")/lib.sh"
binary=$1
# The library itself rather than the faketime command, so that the program is the process started
# here (the window is found by its process).
libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n 1)
[ -n "$libfaketime" ] || fail "libfaketime is missing (Debian: faketime)"

desktop_start
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  desktop_stop
  rm -rf "$work"
}
trap cleanup EXIT

# The name of the recording of each byte count (sample data only, as the device receives it).
name_of() {
  case $1 in
    22866) echo alarm ;; 29352) echo hchime ;; 12600) echo mchime ;; 17224) echo schime ;; *) echo "?$1" ;;
  esac
}

# run NAME UTC_START UNTIL_TITLE FIRST_TITLE: starts the clock in a folder of its own in Central European time;
# once its window is up, moves its clock to the given moment (UTC), waits until its title begins
# with UNTIL_TITLE and closes it. Leaves the sounds played from the first whole second at that
# moment on, one name a line, in $work/NAME.sounds, and the titles seen in $work/NAME.titles.
run() {
  local name=$1 start=$2 until=$3 home="$work/$1"
  mkdir -p "$home"
  printf '[Sound]\r\nSekunden=1\r\nMinuten=1\r\nStunden=1\r\n' >"$home/Kronavel.ini"
  cat >"$home/asound.conf" <<CONF
pcm.!default {
  type file
  slave { pcm { type null } }
  file "|/bin/sh -c 'wc -c >> $home/played'"
  format "raw"
}
CONF
  : >"$home/played"
  cp "$binary" "$home/kronavel"
  # The program's clock is read from a file at every call, so that the test moves it to the moment
  # of interest only once the program is up, however slowly it started. An offset from the real
  # time rather than a local date: a local time of the repeated hour would be ambiguous. The
  # timers keep the real monotonic clock.
  echo "+0" >"$home/faketime"
  # A sanitized build wants its runtime first among the libraries; libfaketime goes first here.
  TZ=Europe/Berlin FAKETIME_TIMESTAMP_FILE="$home/faketime" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    LD_PRELOAD="$libfaketime" ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    ALSA_CONFIG_PATH="$home/asound.conf" KRONAVEL_HOME="$home" "$home/kronavel" &
  local pid=$!
  pids+=("$pid")
  local id
  id=$(window_of "$pid")
  echo "+$(($(date -u -d "$start" +%s) - $(date +%s)))s" >"$home/faketime"
  : >"$work/$name.titles"
  # The jump to the moment sounds what a clock set by hand sounds; count from the second after.
  local first
  wait_until "$name: the clock never showed the moment" title_starts "$id" "${4}"
  first=$(xdotool getwindowname "$id")
  wait_until "$name: the clock stands at $first" title_differs "$id" "$first"
  local skip
  skip=$(wc -l <"$home/played")
  echo "${first:0:8}" >>"$work/$name.titles"
  wait_until "$name: the title never reached $until" noted_title_starts "$id" "$until" "$work/$name.titles"
  wmctrl -i -c "$id"
  wait_for_exit "$pid" 10
  local bytes
  tail -n +"$((skip + 1))" "$home/played" | while read -r bytes; do name_of "$bytes"; done >"$work/$name.sounds"
}

title_starts() { [[ "$(xdotool getwindowname "$1" 2>/dev/null)" == "$2"* ]]; }
title_differs() { [ "$(xdotool getwindowname "$1" 2>/dev/null)" != "$2" ]; }
# noted_title_starts WINDOW PREFIX FILE: as title_starts, noting each new title's time in FILE.
noted_title_starts() {
  local title
  title=$(xdotool getwindowname "$1" 2>/dev/null || true)
  [ "${title:0:8}" = "$(tail -n 1 "$3")" ] || echo "${title:0:8}" >>"$3"
  [[ "$title" == "$2"* ]]
}

count() { grep -cx "$2" "$work/$1.sounds" || true; }

# Forward: 00:59:56 UTC is 01:59:56 CET; four seconds later it is 03:00:00 CEST.
run spring "2027-03-28 00:59:56" "03:00:02" "01:59:5"
grep -q '^02:' "$work/spring.titles" && fail "spring: showed a time of the skipped hour: $(grep '^02:' "$work/spring.titles" | head -1)"
[ "$(count spring hchime)" = 1 ] || fail "spring: $(count spring hchime) hour chimes, not 1: $(tr '\n' ' ' <"$work/spring.sounds")"
[ "$(count spring mchime)" = 1 ] || fail "spring: $(count spring mchime) minute chimes, not 1"
grep -A2 -x mchime "$work/spring.sounds" | grep -qx hchime || fail "spring: the hour chime did not follow the minute chime"
[ "$(count spring schime)" -ge 2 ] || fail "spring: only $(count spring schime) second chimes"

# Back: 00:59:56 UTC is 02:59:56 CEST; four seconds later it is 02:00:00 CET.
run autumn "2027-10-31 00:59:56" "02:00:02" "02:59:5"
[ "$(count autumn hchime)" = 0 ] || fail "autumn: an hour chime in the repeated hour: $(tr '\n' ' ' <"$work/autumn.sounds")"
[ "$(count autumn mchime)" = 1 ] || fail "autumn: $(count autumn mchime) minute chimes, not 1"
[ "$(count autumn schime)" -ge 2 ] || fail "autumn: only $(count autumn schime) second chimes"
echo "ok"
