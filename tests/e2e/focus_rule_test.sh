#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The focus rule in every window, as a screen reader sees it: with the clock and its three companion
# windows open and a person stored, Tab goes once round each window, and after every key the
# focused object is showing, has a size and lies inside the active window.
#   focus_rule_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1")

desktop_start
work=$(mktemp -d)
pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  desktop_stop
  rm -rf "$work"
}
trap cleanup EXIT
clock_home "$binary" "[Position]" "Options=1" "AgeCalc=1" "Kalender=1" \
  "[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=06" "Min=30"
screen_reader_on
KRONAVEL_HOME="$home" "$home/kronavel" &
pid=$!
wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
three_companions() { [ "$(companions_of "$pid" | wc -l)" = 3 ]; }
wait_until "the companions did not open" three_companions
# shellcheck disable=SC2046  # one id a word
/usr/bin/python3 "$here/focus_rule_check.py" "$pid" "$patience" "$clock" $(companions_of "$pid") || fail "see above"
wmctrl -i -c "$clock"
wait_for_exit "$pid"
pid=""
echo "ok"
