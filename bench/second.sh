#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How closely the clock's second follows the wall-clock second, beside the idle floor:
#   - the title: for every new second in the clock window's title, how many milliseconds after the
#     wall-clock second the X server reported the change (bench/XProbe.cpp "title": property-change
#     events, stamped with the system clock as they arrive; no polling), median, 90th and 99th
#     percentile and the largest, over 60 s; targets: median <= 3 ms, 99th percentile <= 10 ms;
#   - the CPU the clock uses meanwhile against the floor (bench/IdleFloor.cpp with the clock's
#     timers and empty ticks), measured in the same run: within 1.3 times the floor.
# Usage: bench/second.sh [KRONAVEL [REFERENCE]]   REFERENCE, another build of the clock (for
# instance one from before a change), is measured in the same run beside it.
# Exits 1 when a target is missed, 2 when the measurement itself failed.
. "$(dirname "$0")/lib.sh"

seconds=${KV_IDLE_SECONDS:-60}
reference=""
if [ $# -ge 2 ]; then reference=$(realpath "$2"); set -- "$1"; fi
bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
bench_begin

names=(kronavel floor) pids=() windows=()
dir=$(clock_folder kronavel)
show "$dir" ./kronavel
pids+=("$shown_pid") windows+=("$shown_window")
inside=$(xwininfo -id "$shown_window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
show "$(fresh_folder floor)" "$build/bench/kv_bench_floor" "$inside" whole
pids+=("$shown_pid") windows+=("$shown_window")
if [ -n "$reference" ]; then
  dir=$(clock_folder reference "$reference")
  show "$dir" ./kronavel
  names+=(reference) pids+=("$shown_pid") windows+=("$shown_window")
fi
sleep 3

title_probes=() titled=(0)
[ -n "$reference" ] && titled+=(2)
for i in "${titled[@]}"; do
  "$probe" title "${windows[$i]}" "$seconds" >"$scratch/title-$i" &
  title_probes+=($!)
done
begin=$(now_s)
before_ns=()
for i in "${!names[@]}"; do before_ns+=("$(cpu_ns "${pids[$i]}")"); done
wait "${title_probes[@]}"
elapsed=$(calc "$(now_s) - $begin")
percent=()
for i in "${!names[@]}"; do
  percent+=("$(calc "sprintf(\"%.3f\", ($(cpu_ns "${pids[$i]}") - ${before_ns[$i]}) / 1e9 / $elapsed * 100)")")
  stop "${pids[$i]}"
done

read -r changes median p90 p99 max <"$scratch/title-0"
[ "$changes" -ge $((seconds - 2)) ] || { echo "FAIL: only $changes new seconds seen in $seconds s" >&2; exit 2; }
verdict median "$(calc "$median <= 3")"
verdict p99 "$(calc "$p99 <= 10")"
verdict cpu "$(calc "${percent[0]} <= 1.3 * ${percent[1]}")"

row() { printf '%-10s %8s %10s %8s %8s %8s %10s\n' "$@"; }
echo "The second on time, $seconds s: $(machine); load average $load_before before, $(load_average) after"
echo "ms after the wall-clock second at which the X server reported a new second in the title"
echo
row program seconds "median ms" "p90 ms" "p99 ms" "max ms" "% of core"
row kronavel "$changes" "$median" "$p90" "$p99" "$max" "${percent[0]}"
row floor - - - - - "${percent[1]}"
if [ -n "$reference" ]; then
  read -r changes median p90 p99 max <"$scratch/title-2"
  row reference "$changes" "$median" "$p90" "$p99" "$max" "${percent[2]}"
fi
echo
echo "kronavel median <= 3 ms: ${verdicts[median]}"
echo "kronavel 99th percentile <= 10 ms: ${verdicts[p99]}"
echo "kronavel CPU <= 1.3 x floor ($(calc "sprintf(\"%.3f\", 1.3 * ${percent[1]})") %): ${verdicts[cpu]}"
exit "$missed"
