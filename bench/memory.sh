#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory (VmHWM) of the clock with every window open, beside the floor
# (bench/IdleFloor.cpp: a bare Qt window with the clock's timers) in the same run: within 1.3 times
# the floor. The clock starts in a fresh folder with a stored person and the options window, the
# age calculator and the calendar open; the script opens the biorhythm chart with the calculator's
# button, as a user would, and reads both peaks after 10 s with everything on the screen.
# Usage: bench/memory.sh [KRONAVEL]   (KV_MEMORY_SECONDS before reading, default 10) Exits 1 when the target is missed, 2 when the measurement
# failed.
. "$(dirname "$0")/lib.sh"

target_ratio=1.3
bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
bench_begin

dir=$(clock_folder kronavel)
printf '%s\r\n' "[Position]" "Top=3000" "Left=9000" "Height=4455" "Options=1" "AgeCalc=1" "Kalender=1" \
  "[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" \
  "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=00" "Min=00" >"$dir/Kronavel.ini"
show "$dir" ./kronavel
pid=$shown_pid
open_chart "$pid"
windows=$(xdotool search --onlyvisible --pid "$pid" | wc -l)
inside=$(xwininfo -id "$shown_window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
show "$(fresh_folder floor)" "$build/bench/kv_bench_floor" "$inside" whole
floor_pid=$shown_pid
sleep "${KV_MEMORY_SECONDS:-10}"
clock_kib=$(peak_kb "$pid")
floor_kib=$(peak_kb "$floor_pid")
verdict memory "$(calc "$clock_kib <= $target_ratio * $floor_kib")"

echo "Peak memory with every window open: $(machine); load average $load_before before, $(load_average) after"
printf '%-34s %10s %8s\n' program "VmHWM KiB" MiB
printf '%-34s %10s %8s\n' "kronavel, $windows windows open" "$clock_kib" "$(mib "$clock_kib")"
printf '%-34s %10s %8s\n' "floor" "$floor_kib" "$(mib "$floor_kib")"
echo
echo "kronavel <= $target_ratio x floor ($(mib "$(calc "$target_ratio * $floor_kib")") MiB): ${verdicts[memory]} ($(calc "sprintf(\"%.2f\", $clock_kib / $floor_kib)") x)"
exit "$missed"
