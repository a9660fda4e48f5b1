#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The end of the display is the end of a session: the X server killed under a clock that was
# moved. The clock stores what a close stores (its new place among it), says in one line on stderr
# why it ended, and ends with status 1.
#   display_loss_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
binary=$1

e2e_begin
clock_home "$binary"
cd /
"$home/kronavel" 2>"$work/stderr" &
pid=$!
clock=$(window_of "$pid")
before=$(frame_of "$clock")
xdotool windowmove "$clock" 300 200
moved() { [ "$(frame_of "$clock")" != "$before" ]; }
wait_until "the clock was not moved" moved
read -r left top _ <<<"$(frame_of "$clock")"

read -r server _ <<<"$KV_DESKTOP_PIDS"
kill -KILL "$server"
set +e
wait "$pid"
status=$?
set -e
pid=""
grep -q '^kronavel: the display went away' "$work/stderr" || fail "no word of why it ended: $(cat "$work/stderr")"
[ "$(grep -c . "$work/stderr")" = 1 ] || fail "more than one line on stderr: $(cat "$work/stderr")"
[ "$status" = 1 ] || fail "ended with status $status"
grep -q "^Top=$((top * 15))"$'\r$' "$home/Kronavel.ini" || fail "the place ($left, $top) was not stored: $(cat "$home/Kronavel.ini")"
grep -q "^Left=$((left * 15))"$'\r$' "$home/Kronavel.ini" || fail "the place ($left, $top) was not stored: $(cat "$home/Kronavel.ini")"
echo "ok"
