#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock on a Wayland display alone (a headless compositor of the test's own, Qt's Wayland
# platform): it runs, and the end of the session stores the place the clock was given, since
# Wayland tells a program nothing of where its window is (what it reports would put the title bar
# above the screen at the next X11 start).
. "$(dirname "$0")/lib.sh"
binary=$1
command -v weston >/dev/null || fail "weston is not installed (tools/install-deps.sh test)"
work=$(mktemp -d)
pid=""
compositor=""
cleanup() {
  for p in $pid $compositor; do kill "$p" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd /
runtime="$work/runtime"
mkdir -m 700 "$runtime"
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=kv-wayland --idle-time=0 >/dev/null 2>&1 &
compositor=$!
socket_there() { [ -S "$runtime/kv-wayland" ]; }
wait_until "the compositor never opened its socket" socket_there

home="$work/clock"
mkdir -p "$home"
printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=0" "Stunden=0" "[Position]" "Top=1500" "Left=3000" "Height=4455" \
  >"$home/Kronavel.ini"
# The protocol's log tells when the compositor has configured the clock's window.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=kv-wayland KRONAVEL_HOME="$home" \
  WAYLAND_DEBUG=client "$binary" 2>"$work/errors" &
pid=$!
configured() { grep -q 'xdg_toplevel@[0-9]*\.configure' "$work/errors"; }
wait_until "the clock's window was never configured on the Wayland display: $(head -c 500 "$work/errors")" configured
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=""
[ "$status" = 0 ] || fail "the clock ended with $status: $(grep -v '^\[' "$work/errors" | head -c 500)"
if ! grep -q $'^Top=1500\r$' "$home/Kronavel.ini" || ! grep -q $'^Left=3000\r$' "$home/Kronavel.ini"; then
  fail "the place was not kept: $(grep -E '^(Top|Left)=' "$home/Kronavel.ini" | tr -d '\r' | tr '\n' ' ')"
fi
echo "ok"
