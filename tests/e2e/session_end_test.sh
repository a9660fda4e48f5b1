#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of a session stores what closing the clock stores. The real program, worked as a user
# works it (a chime box ticked, a companion opened, the window moved), then ended by SIGTERM, by
# SIGHUP, and by a logout through a session manager (XSMP) that asks it to save and then to end;
# after each the settings file holds the changes.
# Usage: session_end_test.sh KRONAVEL KV-SESSION-MANAGER
. "$(dirname "$0")/lib.sh"
binary=$(realpath "$1") manager=$(realpath "$2")

e2e_begin
home="$work/home"
mkdir "$home"
cd /

# The options window open from the start, every chime ticked.
printf '%s\r\n' "[Sound]" "Sekunden=1" "Minuten=1" "Stunden=1" "[Position]" "Top=1500" "Left=3000" \
  "Height=4455" "Options=1" "AgeCalc=0" "Kalender=0" >"$home/Kronavel.ini"

# Starts the clock (with the environment given as arguments); sets pid, clock and options.
start() {
  env KRONAVEL_HOME="$home" "$@" "$binary" &
  pid=$!
  wait_until "no options window" window_of_width "$pid" 110 >/dev/null
  options=$(window_of_width "$pid" 110)
  wait_until "no clock window" clock_window_of "$pid" >/dev/null
  clock=$(clock_window_of "$pid")
}

click() { xdotool mousemove --window "$1" "$2" "$3" click 1 mousemove 0 0; }
# The chime boxes in the options window: seconds, minutes.
seconds_box() { click "$options" 84 208; }
minutes_box() { click "$options" 56 208; }
# The clock's buttons: the age calculator ("?") and the calendar.
age_button() { click "$clock" 27 10; }
calendar_button() { click "$clock" 10 27; }

shown() { window_of_width "$pid" "$1" >/dev/null; }
not_shown() { ! shown "$1"; }

# "Key=value" lines of the settings file, without the line ends.
settings() { tr -d '\r' <"$home/Kronavel.ini"; }
holds() { settings | grep -qx "$1"; }
expect() {
  local line
  for line in "$@"; do holds "$line" || fail "$what: no $line in $(settings | paste -sd' ')"; done
}

# --- SIGTERM: the seconds chime unticked, the age calculator opened, the window moved ----------
what="SIGTERM"
start
seconds_box
age_button
wait_until "the age calculator did not open" shown 232
# The companions follow the clock once the program has seen it move.
before=$(frame_of "$options")
xdotool windowmove "$clock" 600 300
options_moved() { [ "$(frame_of "$options")" != "$before" ]; }
wait_until "the options window did not follow the clock" options_moved
read -r left top _ <<<"$(frame_of "$clock")"
kill -TERM "$pid"
wait_for_exit "$pid"
expect "Sekunden=0" "Minuten=1" "AgeCalc=1" "Options=1" "Kalender=0" "Top=$((top * 15))" "Left=$((left * 15))"

# --- SIGHUP: the seconds chime ticked again, the calendar opened ----------------------------
what="SIGHUP"
start
seconds_box
calendar_button
wait_until "the calendar did not open" shown 228
kill -HUP "$pid"
wait_for_exit "$pid"
expect "Sekunden=1" "Kalender=1" "AgeCalc=1" "Top=$((top * 15))"

# --- A logout: the session manager asks to save, then tells the program to end ----------------
what="the session manager's save"
coproc sm { exec "$manager"; }
# shellcheck disable=SC2154  # set by coproc
sm_pid=$sm_PID
trap 'kill "$sm_pid" 2>/dev/null || true; e2e_end' EXIT
# Reads the manager's lines until one matches.
manager_says() {
  local line
  while read -r -t "$patience" line <&"${sm[0]}"; do
    # shellcheck disable=SC2053  # a pattern
    [[ "$line" == $1 ]] && { echo "$line"; return 0; }
  done
  fail "the session manager never said $1"
}
address=$(manager_says "SESSION_MANAGER=*")
start "$address"
manager_says "registered *" >/dev/null
minutes_box
calendar_button
wait_until "the calendar did not close" not_shown 228
echo save >&"${sm[1]}"
[ "$(manager_says "saved *")" = "saved 1" ] || fail "the program did not save successfully"
# Stored while the program still runs: the request itself stored it, not an end after it.
kill -0 "$pid" 2>/dev/null || fail "the program ended on the request to save"
expect "Minuten=0" "Kalender=0" "Sekunden=1"
echo die >&"${sm[1]}"
wait_for_exit "$pid"
expect "Minuten=0" "Kalender=0"
echo "ok"
