#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader hears, through the accessibility bus of a session of the test's own: the
# clock's, the options window's and the calendar's controls by what they show, a changed caption
# anew, and in every window, the chart too, no control without a name of its own.
#   accessibility_test.sh KRONAVEL
if [ -z "${KV_A11Y_SESSION:-}" ]; then
  KV_A11Y_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
. "$(dirname "$0")/lib.sh"
binary=$1

desktop_start
home=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT

# A screen reader switches the accessibility bus on; programs started afterwards take part.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null || fail "no accessibility bus"

printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "[Position]" "Options=1" "AgeCalc=1" "Kalender=1" \
  "[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=06" "Min=30" \
  >"$home/Kronavel.ini"
KRONAVEL_HOME="$home" "$binary" &
pid=$!
wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
# The Debian interpreter, which the python3-gi package serves.
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "$patience" || fail "see above"
/usr/bin/python3 "$(dirname "$0")/accessibility_tree_check.py" "$patience" || fail "see above"
wmctrl -i -c "$clock"
wait_for_exit "$pid"
pid=""
echo "ok"
