#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A clock started in a session that names no session bus starts none. Asked for the bus anyway,
# the bus library runs dbus-launch, which starts a bus for the display (and on it the
# accessibility helpers), all of which outlive the clock. A dbus-launch of the test's own on the
# PATH, where the library looks after the system's folder, notes every call; and no process that
# the clock started may be left once it has ended, whatever dbus-launch the system has.
. "$(dirname "$0")/lib.sh"
binary=$1

unset DBUS_SESSION_BUS_ADDRESS XDG_RUNTIME_DIR
work=$(mktemp -d)
desktop_start
cleanup() {
  [ -z "${clock:-}" ] || kill "$clock" 2>/dev/null || true
  desktop_stop
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/bin" "$work/home"
printf '#!/bin/sh\necho "$*" >>"%s"\nexit 1\n' "$work/launched" >"$work/bin/dbus-launch"
chmod +x "$work/bin/dbus-launch"
cp "$binary" "$work/home/kronavel"

# The runtime folder is the desktop's own, new: a process that names it was started from here.
marker="XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR"
PATH="$work/bin:$PATH" "$work/home/kronavel" &
clock=$!
id=$(window_of "$clock")
# The clock has ticked (its title shows the time), so start-up is past, accessibility included.
ticked() { [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2} ]]; }
wait_until "the clock never showed the time" ticked
wmctrl -i -c "$id"
wait_for_exit "$clock"
clock=""

[ ! -s "$work/launched" ] || fail "the clock ran dbus-launch to start a session bus: $(cat "$work/launched")"
left=""
for p in /proc/[0-9]*; do
  [ "${p#/proc/}" != $$ ] || continue
  case " $KV_DESKTOP_PIDS " in *" ${p#/proc/} "*) continue ;; esac
  if { tr '\0' '\n' <"$p/environ"; } 2>/dev/null | grep -qxF "$marker"; then
    left+=" ${p#/proc/}: $(tr '\0' ' ' <"$p/cmdline" 2>/dev/null)"
  fi
done
[ -z "$left" ] || fail "left running after the clock ended:$left"
echo "ok"
