#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The copied program in an empty folder: one clock window where it belongs, a second copy that
# touches nothing, the settings written on close through the window manager, and the window back
# at its place on the next start.
. "$(dirname "$0")/lib.sh"
binary=$1

desktop_start
home=$(mktemp -d)
cleanup() {
  for p in ${first:-} ${second:-} ${again:-} ${moved:-}; do kill "$p" 2>/dev/null || true; done
  desktop_stop
  rm -rf "$home"
}
trap cleanup EXIT
cp "$binary" "$home/kronavel"
cd /

"$home/kronavel" &
first=$!
id=$(window_of "$first")
# 4455 twips are 297 pixels; 1920 x 1080 puts it at 812, 311.
expect_frame "$id" "812 311 297 297" "the first start"
[ -d "$home/Data" ] || fail "no data folder after start-up"

listing() { (cd "$home" && find . -printf '%p %s %T@\n' | sort); }
before=$(listing)
"$home/kronavel" &
second=$!
wait_for_exit "$second"
[ "$(xdotool search --pid "$second" 2>/dev/null | wc -l)" = 0 ] || fail "the second copy showed a window"
[ "$(listing)" = "$before" ] || fail "the second copy changed the folder"

wmctrl -i -c "$id"
wait_for_exit "$first"
expected=$(printf '%s\r\n' "[Sound]" "Sekunden=1" "Minuten=1" "Stunden=1" "[Position]" \
  "Top=4665" "Left=12180" "Height=4455" "Controls=1" "Options=0" "AgeCalc=0" "Kalender=0" "WinStart=0" \
  "[Kalender]" "Startday=1")
[ "$(cat "$home/Kronavel.ini")" = "$expected" ] || { cat -A "$home/Kronavel.ini" >&2; fail "settings file differs"; }

# The next start puts the window back where it was.
"$home/kronavel" &
again=$!
id=$(window_of "$again")
expect_frame "$id" "812 311 297 297" "the restart"
wmctrl -i -c "$id"
wait_for_exit "$again"

# A place and height of the user's own come back too.
sed -i 's/^Top=.*/Top=1500\r/; s/^Left=.*/Left=3000\r/; s/^Height=.*/Height=5250\r/' "$home/Kronavel.ini"
"$home/kronavel" &
moved=$!
id=$(window_of "$moved")
expect_frame "$id" "200 100 350 350" "the stored place"
wmctrl -i -c "$id"
wait_for_exit "$moved"
grep -q $'^Top=1500\r$' "$home/Kronavel.ini" || fail "the place did not survive: $(cat "$home/Kronavel.ini")"
grep -q $'^Height=5250\r$' "$home/Kronavel.ini" || fail "the height did not survive"
echo "ok"
