#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the clock, beside `xclock -analog -update 1` measured in the same
# run, on a virtual X display with openbox:
#   - from starting the program to its window on the screen (viewable: mapped, with the window
#     manager's frame), timed by bench/XProbe.cpp from the X server's events; median of 5 starts,
#     each in a fresh empty folder (the clock copied there, so that no settings file changes it);
#   - the peak resident memory (VmHWM) after 10 s of running.
# Usage: bench/startup.sh [KRONAVEL]   without a path it builds a Release clock (see bench_build).
#   KV_STARTUP_RUNS starts (5), KV_STARTUP_SECONDS of running before the memory is read (10).
# Exits 1 when a target is missed, 2 when the measurement itself failed.
. "$(dirname "$0")/lib.sh"

runs=${KV_STARTUP_RUNS:-5}
target_ms=150
target_kib=$((30 * 1024))
running_s=${KV_STARTUP_SECONDS:-10}
xclock=(xclock -analog -update 1)

bench_clock "$@" -- kv_bench_xprobe
command -v xclock >/dev/null || { echo "xclock is missing (Debian: x11-apps)" >&2; exit 2; }
bench_begin

# Taken in turns, so that a busy moment of the machine falls on both alike.
clock_ms=() xclock_ms=()
for run in $(seq "$runs"); do
  dir=$(clock_folder "kronavel-$run")
  show "$dir" ./kronavel
  clock_ms+=("$shown_ms")
  stop "$shown_pid"
  sleep 0.5

  dir=$(fresh_folder "xclock-$run")
  show "$dir" "${xclock[@]}"
  xclock_ms+=("$shown_ms")
  stop "$shown_pid"
  sleep 0.5
done

dir=$(clock_folder kronavel-memory)
show "$dir" ./kronavel
clock_pid=$shown_pid
show "$(fresh_folder xclock-memory)" "${xclock[@]}"
xclock_pid=$shown_pid
sleep "$running_s"
clock_kib=$(peak_kb "$clock_pid")
xclock_kib=$(peak_kb "$xclock_pid")
stop "$clock_pid"
stop "$xclock_pid"

clock_median=$(median "${clock_ms[@]}")
xclock_median=$(median "${xclock_ms[@]}")
verdict time "$(calc "$clock_median <= $target_ms")"
verdict memory "$(calc "$clock_kib <= $target_kib")"

row() { printf '%-10s %-36s %8s  %-10s %s\n' "$@"; }
echo "Start-up: $(machine); load average $load_before before, $(load_average) after"
echo
row program "start to window on screen (ms)" median target ""
row kronavel "${clock_ms[*]}" "$clock_median" "<= $target_ms" "${verdicts[time]}"
row xclock "${xclock_ms[*]}" "$xclock_median" reference ""
echo
row program "peak resident after ${running_s} s (VmHWM)" MiB target ""
row kronavel "$clock_kib KiB" "$(mib "$clock_kib")" "<= 30" "${verdicts[memory]}"
row xclock "$xclock_kib KiB" "$(mib "$xclock_kib")" reference ""
exit "$missed"
