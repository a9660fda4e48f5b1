#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The idle clock window beside its floor and `xclock -analog -update 1`, all three running side by
# side on one virtual X display with openbox for 60 s:
#   - CPU time: utime + stime of /proc/<pid>/stat over the 60 s, as a share of one core; the clock
#     must stay within 1.3 times the floor (bench/IdleFloor.cpp: a bare Qt window of the clock's size
#     with the clock's running timers, empty ticks and one repaint a second); beside it the same
#     time from the scheduler's own count, to the nanosecond, for figures of a few ticks;
#   - the peak resident memory (VmHWM) at the end;
#   - repaints: drawing into the window that the X server reports (bench/XProbe.cpp), at most one a
#     second while only the time changes.
# The clock starts in a fresh empty folder, so it runs with the settings a new user gets.
# Usage: bench/idle.sh [KRONAVEL]   without a path it builds a Release clock (see bench_build).
# Exits 1 when a target is missed, 2 when the measurement itself failed.
. "$(dirname "$0")/lib.sh"

seconds=${KV_IDLE_SECONDS:-60}
target_percent=0.5
target_ratio=1.3
target_kib=$((30 * 1024))
ticks_per_s=$(getconf CLK_TCK)

bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
command -v xclock >/dev/null || { echo "xclock is missing (Debian: x11-apps)" >&2; exit 2; }
bench_begin

names=(kronavel floor xclock)
dir=$(clock_folder kronavel)
show "$dir" ./kronavel
pids=("$shown_pid") windows=("$shown_window")
inside=$(xwininfo -id "$shown_window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
show "$(fresh_folder floor)" "$build/bench/kv_bench_floor" "$inside" whole
pids+=("$shown_pid") windows+=("$shown_window")
show "$(fresh_folder xclock)" xclock -analog -update 1
pids+=("$shown_pid") windows+=("$shown_window")
# Past the start: the window manager has placed everything and the first paints are done.
sleep 3
if overlapping "${windows[@]}"; then
  echo "FAIL: the windows overlap, so some repaints would not be seen" >&2
  exit 2
fi

paint_probes=() before=() before_ns=()
for i in "${!names[@]}"; do
  "$probe" paints "${windows[$i]}" "$seconds" >"$scratch/paints-$i" &
  paint_probes+=($!)
done
begin=$(now_s)
for i in "${!names[@]}"; do
  before+=("$(cpu_ticks "${pids[$i]}")")
  before_ns+=("$(cpu_ns "${pids[$i]}")")
done
wait "${paint_probes[@]}"
after=() after_ns=()
for i in "${!names[@]}"; do
  after+=("$(cpu_ticks "${pids[$i]}")")
  after_ns+=("$(cpu_ns "${pids[$i]}")")
done
elapsed=$(calc "$(now_s) - $begin")

percent=() exact=() peak=() repaints=() pause=()
for i in "${!names[@]}"; do
  percent+=("$(calc "sprintf(\"%.3f\", (${after[$i]} - ${before[$i]}) / $ticks_per_s / $elapsed * 100)")")
  exact+=("$(calc "sprintf(\"%.3f\", (${after_ns[$i]} - ${before_ns[$i]}) / 1e9 / $elapsed * 100)")")
  peak+=("$(peak_kb "${pids[$i]}")")
  read -r count gap <"$scratch/paints-$i"
  repaints+=("$count") pause+=("$gap")
  stop "${pids[$i]}"
done

# The floor repaints once a second by design: if the probe saw much less, it saw nothing.
if [ "$(calc "${repaints[1]} < $seconds - 2")" = 1 ]; then
  echo "FAIL: the floor's repaints were not seen (${repaints[1]} in $seconds s); no repaint figure" >&2
  exit 2
fi
verdict cpu "$(calc "${percent[0]} <= $target_percent")"
verdict ratio "$(calc "${percent[0]} <= $target_ratio * ${percent[1]}")"
verdict memory "$(calc "${peak[0]} <= $target_kib")"
verdict paint "$(calc "${repaints[0]} <= $seconds + 1")"

row() { printf '%-10s %10s %10s %10s %10s %9s %11s %13s\n' "$@"; }
echo "Idle, $seconds s: $(machine); load average $load_before before, $(load_average) after"
echo "CPU from /proc/<pid>/stat utime+stime (1 tick = $((1000 / ticks_per_s)) ms), the targets' figure; to the nanosecond"
echo "from /proc/<pid>/task/*/schedstat; repaints as the X server's damage events"
echo
row program "CPU ticks" "% of core" "% exact" "peak MiB" repaints "per second" "min pause ms"
for i in "${!names[@]}"; do
  row "${names[$i]}" "$((after[i] - before[i]))" "${percent[$i]}" "${exact[$i]}" "$(mib "${peak[$i]}")" "${repaints[$i]}" \
    "$(calc "sprintf(\"%.2f\", ${repaints[$i]} / $seconds)")" "${pause[$i]}"
done
echo
echo "kronavel CPU <= $target_percent % of a core: ${verdicts[cpu]}"
echo "kronavel CPU <= $target_ratio x floor ($(calc "sprintf(\"%.3f\", $target_ratio * ${percent[1]})") %): ${verdicts[ratio]}"
echo "kronavel peak <= 30 MiB: ${verdicts[memory]}"
echo "kronavel at most one repaint a second (<= $((seconds + 1)) in $seconds s): ${verdicts[paint]}"
exit "$missed"
