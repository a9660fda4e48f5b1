#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reminders on the desktop, through a notification service of the test's own on a session bus of
# the test's own. The clock starts (libfaketime) on Thursday, 5 March 2026 at 07:29:56 with a note
# for the day and its alarm at 07:30:
# - with "Benachrichtigungen=1" in the settings file the service records one notification for the
#   note shown at start-up and one for the alarm, however many times the alarm sounds in its minute;
# - with "Benachrichtigungen=0", and without the key, it records none, and the close adds no key;
# - with no service on the bus, and with one that takes the name but never answers, the clock
#   runs as before: its title goes on second by second through start-up and the alarm, and it
#   closes writing its settings.
#   notification_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1")
service="$here/notification_service.py"

desktop_start
home=$(mktemp -d)
pid="" service_pid=""
stop_service() {
  if [ -n "$service_pid" ]; then
    kill "$service_pid" 2>/dev/null || true
    wait "$service_pid" 2>/dev/null || true
  fi
  service_pid=""
}
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  stop_service
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT
cp "$binary" "$home/kronavel"
mkdir "$home/Data"
cd /
printf '[Data]\r\nHinweis=Zahnarzt um 8\r\nAlarm=07:30\r\n' >"$home/Data/05-03-2026.dat"

service_on_bus() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q 'boolean true'
}
start_service() {
  /usr/bin/python3 "$service" "$@" &
  service_pid=$!
  wait_until "the test's notification service did not take its name" service_on_bus
}

title() { xdotool getwindowname "$clock" 2>/dev/null || true; }
shown() { title | grep -o '^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]'; }
# Seconds of the day of a time text HH:MM:SS.
seconds_of() { echo $((10#${1:0:2} * 3600 + 10#${1:3:2} * 60 + 10#${1:6:2})); }

# run_until SPEED TIME [SETTINGS...]: starts the clock, its time running at SPEED, with these
# settings lines, and watches its title until it shows TIME. A program that waited for a service
# which never answers would stand still for the bus's 25 seconds (of its own time, as libfaketime
# runs it); at SPEED x1 a busy machine makes the shown time jump by a few seconds at the most.
run_until() {
  local speed=$1 until=$2 last now
  shift 2
  printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "$@" >"$home/Kronavel.ini"
  start_at "2026-03-05 07:29:56" "$speed" env KRONAVEL_HOME="$home" "$home/kronavel"
  pid=$!
  wait_until "no clock window" clock_window_of "$pid" >/dev/null
  clock=$(clock_window_of "$pid")
  wait_until "the clock shows no time" shown >/dev/null
  last=$(seconds_of "$(shown)")
  while :; do
    now=$(shown) || fail "the clock's title lost its time: $(title)"
    if [ "$speed" = x1 ]; then
      (($(seconds_of "$now") - last <= 15)) || fail "the clock stood still from $last to $now (seconds of the day)"
    fi
    last=$(seconds_of "$now")
    ((last >= $(seconds_of "$until"))) && break
    sleep 0.05
  done
}
close_clock() {
  wmctrl -i -c "$clock"
  wait_for_exit "$pid"
  pid=""
  grep -q $'^Stunden=0\r$' "$home/Kronavel.ini" || fail "the settings were not written at the close: $(cat "$home/Kronavel.ini")"
}

# --- A service that records: one notification for the note, one for the ringing alarm.
note='{"app_name": "Kronavel", "summary": "Orlo'"'"'s Kronavel", "body": "Donnerstag, 5. März 2026\nZahnarzt um 8", "urgency": 1}'
alarm='{"app_name": "Kronavel", "summary": "Orlo'"'"'s Kronavel", "body": "ALARM 07:30", "urgency": 2}'
start_service record "$home/notified"
two_received() { [ "$(wc -l <"$home/notified" 2>/dev/null)" = 2 ]; }
run_until x4 07:31:02 "[Orlo's Kronavel]" "Benachrichtigungen=1"
wait_until "not two notifications: $(cat "$home/notified" 2>/dev/null)" two_received
[ "$(cat "$home/notified")" = "$note"$'\n'"$alarm" ] || fail "received: $(cat "$home/notified")"
close_clock
grep -q $'^Benachrichtigungen=1\r$' "$home/Kronavel.ini" || fail "the switch is not stored: $(cat "$home/Kronavel.ini")"

# --- Switched off in the settings file: the same morning makes none.
rm -f "$home/notified"
run_until x4 07:30:10 "[Orlo's Kronavel]" "Benachrichtigungen=0"
close_clock
[ ! -e "$home/notified" ] || fail "notified although switched off: $(cat "$home/notified")"
grep -q $'^Benachrichtigungen=0\r$' "$home/Kronavel.ini" || fail "the switch did not stay off: $(cat "$home/Kronavel.ini")"

# --- Not switched on: none, and no key of the user's written for them.
run_until x4 07:30:10
close_clock
[ ! -e "$home/notified" ] || fail "notified although not switched on: $(cat "$home/notified")"
! grep -q Benachrichtigungen "$home/Kronavel.ini" || fail "the close wrote the switch: $(cat "$home/Kronavel.ini")"
stop_service

# --- No service on the bus, then one that never answers: the clock goes on as before.
service_on_bus && fail "a notification service is still on the bus"
run_until x4 07:30:10 "[Orlo's Kronavel]" "Benachrichtigungen=1"
close_clock
start_service stuck
run_until x1 07:30:05 "[Orlo's Kronavel]" "Benachrichtigungen=1"
close_clock
echo "ok"
