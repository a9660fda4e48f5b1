#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The autostart entry of a program whose file was replaced while it ran (a package upgrade): ticking
# "beim WinStart" writes an entry that starts the program's file as it now stands, not the path
# that the system gives the replaced one ("... (deleted)").
#   autostart_test.sh KRONAVEL
. "$(dirname "$0")/lib.sh"
binary=$1

e2e_begin

clock_home "$binary" "[Position]" "Options=1"
export XDG_CONFIG_HOME="$work/config"
entry="$XDG_CONFIG_HOME/autostart/Kronavel.desktop"
cd /
KRONAVEL_HOME="$home" "$home/kronavel" &
pid=$!
wait_until "the options window did not open" window_of_width "$pid" 110 >/dev/null
options=$(window_of_width "$pid" 110)

# The upgrade: a new file takes the program's name.
cp "$home/kronavel" "$home/kronavel.new"
mv "$home/kronavel.new" "$home/kronavel"
[[ "$(readlink "/proc/$pid/exe")" == *" (deleted)" ]] || fail "the running file was not replaced"

# "beim WinStart": the check box at 60, 3480 twips in the options window.
xdotool mousemove --window "$options" 10 240 click 1
written() { [ -s "$entry" ]; }
wait_until "no autostart entry was written" written
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "Exec=$home/kronavel WinStart" ] || fail "the entry starts $exec_line"
try_line=$(grep '^TryExec=' "$entry" || true)
[ "$try_line" = "TryExec=$home/kronavel" ] || fail "the entry looks for $try_line"
grep -qx 'WinStart=1' <(tr -d '\r' <"$home/Kronavel.ini") || fail "the box was not ticked: $(cat "$home/Kronavel.ini")"
echo "ok"
