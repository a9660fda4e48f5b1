#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the clock again and again, each time on a fresh virtual display with its window manager,
# under CPU load, and checks that its window is mapped every time. Run by hand, not by CI:
#
#   tools/start-loop.sh [ROUNDS] [HOGS]      # default 100 rounds, 4 busy loops per core
#
# KV_PROGRAM names the program (default build/kronavel, as ./run.sh builds it). KV_START_AT says
# when the clock starts: "announced" (default), once the window manager has announced itself; or
# "racing", at a random moment up to 1.5 s after the window manager was launched, so that its start
# and the clock's first show overlap. KV_WM_DEBUG=1 keeps the window manager's debugging output of
# each round, KV_WATCH=1 the events of the root window's children (created, mapped, reparented,
# unmapped) as a bystander sees them. A round fails when
# the clock's title ticks but its window has no WM_STATE or is not viewable after KV_WAIT seconds
# (default 60); the round's evidence (the window tree, the window's properties, the program's
# output) is kept in the log folder the script names at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
. tools/desktop.sh

rounds=${1:-100}
hogs=${2:-$(($(nproc) * 4))}
program=$(realpath "${KV_PROGRAM:-build/kronavel}")
wait_s=${KV_WAIT:-60}
start_at=${KV_START_AT:-announced}
logs=$(mktemp -d /tmp/kv-start-loop.XXXXXX)

# The busy loops are started from a subshell that ends at once, so they are no children of this
# shell and the desktop's own `wait` does not wait for them.
hogfile="$logs/hogs"
(for _ in $(seq "$hogs"); do sh -c 'while :; do :; done' & echo $! >>"$hogfile"; done)
stop_hogs() { [ -s "$hogfile" ] && xargs kill <"$hogfile" 2>/dev/null; rm -f "$hogfile"; }
trap 'stop_hogs; desktop_stop' EXIT

now_ms() { date +%s%3N; }

# The clock's window: the process's top-level window whose title shows the time.
clock_id() {
  local w
  for w in $(xdotool search --pid "$1" 2>/dev/null); do
    [[ "$(xdotool getwindowname "$w" 2>/dev/null)" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2} ]] && { echo "$w"; return 0; }
  done
  return 1
}
mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' && xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'Normal'; }

ok=0; failed=0; times=()
for round in $(seq "$rounds"); do
  home=$(mktemp -d)
  desktop_start_server
  if [ -n "${KV_WATCH:-}" ]; then
    xev -root -event substructure >"$logs/xev-$round.txt" 2>&1 &
    KV_DESKTOP_PIDS="$KV_DESKTOP_PIDS $!"
  fi
  if [ -n "${KV_WM_DEBUG:-}" ]; then
    openbox --debug >"$logs/wm-$round.txt" 2>&1 &
    KV_DESKTOP_PIDS="$KV_DESKTOP_PIDS $!"
  else
    desktop_launch_wm
  fi
  if [ "$start_at" = racing ]; then
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", r / 32767 * 1.5 }')"
  else
    desktop_wait_wm
  fi
  t0=$(now_ms)
  KRONAVEL_HOME=$home "$program" >"$logs/out-$round.txt" 2>&1 &
  pid=$!
  id=""; result=fail
  deadline=$((t0 + wait_s * 1000))
  while [ "$(now_ms)" -lt "$deadline" ]; do
    if [ -z "$id" ]; then id=$(clock_id "$pid" || true); fi
    if [ -n "$id" ] && mapped "$id"; then result=ok; break; fi
    kill -0 "$pid" 2>/dev/null || { result=ended; break; }
    sleep 0.05
  done
  elapsed=$(($(now_ms) - t0))
  # A window manager that has the clock's map request queued but is waiting for the display to
  # say something handles it as soon as anything happens on the root window: tell that case from
  # a request that is lost.
  if [ "$result" = fail ] && [ -n "$id" ]; then
    xprop -root -f _KV_START_LOOP 32c -set _KV_START_LOOP "$round"
    for _ in $(seq 100); do mapped "$id" && { result=fail-woken; break; }; sleep 0.05; done
  fi
  if [ "$result" = ok ]; then
    ok=$((ok + 1)); times+=("$elapsed")
  else
    failed=$((failed + 1))
    {
      echo "round $round: $result after $elapsed ms, window '${id}', load $(cut -d' ' -f1-3 /proc/loadavg)"
      [ -n "$id" ] && { xwininfo -id "$id"; xprop -id "$id"; }
      xwininfo -root -tree
    } >"$logs/fail-$round.txt" 2>&1
  fi
  printf 'round %d: %s %d ms (load %s)\n' "$round" "$result" "$elapsed" "$(cut -d' ' -f1 /proc/loadavg)"
  if [ -n "$id" ]; then wmctrl -i -c "$id" 2>/dev/null || true; fi
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  desktop_stop
  rm -rf "$home"
  [ "$result" = ok ] && rm -f "$logs/wm-$round.txt" "$logs/out-$round.txt" "$logs/xev-$round.txt"
done

sorted=$(printf '%s\n' "${times[@]:-0}" | sort -n)
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
worst=$(echo "$sorted" | tail -n 1)
echo "mapped $ok of $rounds (failed $failed); time to mapped: median $median ms, worst $worst ms; $hogs busy loops on $(nproc) cores; logs in $logs"
