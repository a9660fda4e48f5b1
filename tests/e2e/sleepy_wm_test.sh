#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock comes up under a window manager that fell asleep with the clock's map request in its
# queue: a window manager started together with the clock (a desktop session's autostart) can do
# that, and then only some later event on the display wakes it. The clock wakes it itself.
. "$(dirname "$0")/lib.sh"
binary=$1
sleepy_wm=$2

work=$(mktemp -d)
pid=""
wm=""
KV_DESKTOP_PIDS=""
cleanup() {
  for p in $pid $wm; do kill "$p" 2>/dev/null || true; done
  desktop_stop
  rm -rf "$work"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
desktop_start_server

"$sleepy_wm" >"$work/wm.log" 2>&1 &
wm=$!
wait_until "the window manager did not start: $(cat "$work/wm.log")" grep -q '^ready' "$work/wm.log"

KRONAVEL_HOME="$work/home" "$binary" &
pid=$!
wait_until "the window manager never took the map request" grep -q '^asleep' "$work/wm.log"

clock_mapped() {
  local id
  id=$(clock_window_of "$pid") || return 1
  is_viewable "$id" && wm_state_is "$id" Normal
}
wait_until "the clock stays unmapped under a window manager asleep on its map request: $(cat "$work/wm.log")" clock_mapped
echo "ok"
