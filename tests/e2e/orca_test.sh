#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind user's tasks with the screen reader users have: Orca from Debian listens on the test's own
# session bus and accessibility bus while orca_tasks.py walks the tasks with real keys and checks,
# after every key, what Orca said and that the focus is on something showing inside the active
# window. Orca runs without its speech server (which hangs at start on a machine without sound):
# what it would say it writes into its debug log. The clock starts on Thursday, 5 March 2026
# (libfaketime). The transcript goes to $KV_ORCA_TRANSCRIPT when set.
# Not yet among ctest's tests: on a loaded machine a key pressed while Orca still works on the last
# one can leave Qt waiting for the accessibility registry's answer to the key (NoReply after 25 s),
# and Orca then never hears the focus move; the walk has to wait until Orca is idle before each key.
#   orca_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
on_own_session_bus "$0" "$@"
binary=$(realpath "$1")
command -v orca >/dev/null || fail "Orca is not installed (package orca)"

# The desktop in the runtime folder of the test's own session bus, where the accessibility bus keeps
# its socket and Orca finds it.
desktop_start
work=$(mktemp -d)
pid="" orca_pid=""
cleanup() {
  [ -z "$pid" ] || kill "$pid" 2>/dev/null || true
  [ -z "$orca_pid" ] || kill "$orca_pid" 2>/dev/null || true
  desktop_stop
  cp "$work/orca.log" /tmp/orx/last.log 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
clock_home "$binary"
screen_reader_on

# Orca's own folders, with no speech server, no sound and no braille.
# Not a folder named "orca": Orca puts its settings folder's parent on its search path.
prefs="$work/reader-settings"
mkdir -p "$prefs" "$work/xdg"
cat >"$prefs/orca-customizations.py" <<'PY'
import orca.settings
orca.settings.speechServerFactory = None
orca.settings.speechFactoryModules = []
orca.settings.enableSound = False
orca.settings.enableBraille = False
PY
log="$work/orca.log"
HOME="$work/xdg" XDG_CONFIG_HOME="$work/xdg/config" XDG_DATA_HOME="$work/xdg/data" \
  orca -u "$prefs" --debug-file "$log" >"$work/orca.out" 2>&1 &
orca_pid=$!
start_at "2026-03-05 10:00:00" "" env KRONAVEL_HOME="$home" "$home/kronavel"
pid=$!
orca_ready() { grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$log" 2>/dev/null; }
wait_until "Orca did not start: $(tail -n 3 "$work/orca.out" "$log" 2>&1)" orca_ready
wait_until "no clock window" clock_window_of "$pid" >/dev/null
clock=$(clock_window_of "$pid")
/usr/bin/python3 "$here/orca_tasks.py" "$pid" "$log" "${KV_ORCA_TRANSCRIPT:-$work/transcript.md}" "$patience" ||
  fail "see above"
[ -z "$(ls "$home/Data")" ] || fail "the deleted entry is still there: $(ls "$home/Data")"
grep -q $'^User2=Ben\r$' "$home/Kronavel.ini" || fail "Ben was not stored: $(cat "$home/Kronavel.ini")"
wmctrl -i -c "$clock"
wait_for_exit "$pid"
pid=""
echo "ok"
