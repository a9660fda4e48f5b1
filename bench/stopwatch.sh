#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock with its stopwatch running, 60 s on a virtual X display with openbox: CPU time of the
# program as a share of one core, beside the floor (bench/IdleFloor.cpp) running the same timers
# with empty ticks, in the same run; and the repaints of the clock window (the running light changes
# ten times a second, the hands once a second) and of the options window (its label shows tenths).
# The clock starts in a fresh folder with the options window open; the script presses START as a
# user would.
# Usage: bench/stopwatch.sh [KRONAVEL]   Exits 1 when a target is missed, 2 when the measurement failed.
. "$(dirname "$0")/lib.sh"

seconds=${KV_STOPWATCH_SECONDS:-60}
target_percent=1.5
ticks_per_s=$(getconf CLK_TCK)

bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
bench_begin

dir=$(clock_folder kronavel)
printf '[Position]\r\nTop=3000\r\nLeft=6000\r\nHeight=4455\r\nOptions=1\r\n' >"$dir/Kronavel.ini"
show "$dir" ./kronavel
pid=$shown_pid clock_window=$shown_window
sleep 2
# The options window: the program's visible window 110 pixels wide (1650 twips).
options_window=""
for w in $(xdotool search --onlyvisible --pid "$pid"); do
  [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" = 110 ] && options_window=$w
done
[ -n "$options_window" ] || { echo "FAIL: the options window is not open" >&2; exit 2; }
# START sits 55, 123 pixels into the options window.
read -r ox oy _ _ <<<"$(frame_of "$options_window")"
xdotool mousemove $((ox + 55)) $((oy + 123)) click 1
inside=$(xwininfo -id "$clock_window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
show "$(fresh_folder floor)" "$build/bench/kv_bench_floor" "$inside" stopwatch whole
floor_pid=$shown_pid
sleep 1

"$probe" paints "$clock_window" "$seconds" >"$scratch/paints-clock" &
p1=$!
"$probe" paints "$options_window" "$seconds" >"$scratch/paints-options" &
p2=$!
begin=$(now_s)
before=$(cpu_ticks "$pid")
before_ns=$(cpu_ns "$pid")
floor_before_ns=$(cpu_ns "$floor_pid")
wait "$p1" "$p2"
after=$(cpu_ticks "$pid")
after_ns=$(cpu_ns "$pid")
floor_after_ns=$(cpu_ns "$floor_pid")
elapsed=$(calc "$(now_s) - $begin")
read -r clock_paints _ <"$scratch/paints-clock"
read -r options_paints _ <"$scratch/paints-options"
stop "$pid"
stop "$floor_pid"

# A stopwatch that did not start would repaint the clock once a second.
if [ "$(calc "$clock_paints < 5 * $seconds")" = 1 ]; then
  echo "FAIL: the stopwatch did not run ($clock_paints clock repaints in $seconds s)" >&2
  exit 2
fi
percent=$(calc "sprintf(\"%.3f\", ($after - $before) / $ticks_per_s / $elapsed * 100)")
exact=$(calc "sprintf(\"%.3f\", ($after_ns - $before_ns) / 1e9 / $elapsed * 100)")
floor_exact=$(calc "sprintf(\"%.3f\", ($floor_after_ns - $floor_before_ns) / 1e9 / $elapsed * 100)")
verdict cpu "$(calc "$percent <= $target_percent")"
verdict paint "$(calc "$clock_paints <= 11 * $seconds + 1 && $options_paints <= 10 * $seconds + 1")"

echo "Stopwatch running, $seconds s: $(machine); load average $load_before before, $(load_average) after"
printf '%-22s %s\n' "CPU ticks" "$((after - before))" "% of a core" "$percent" "% exact" "$exact" \
  "floor, % exact" "$floor_exact" \
  "clock repaints/s" "$(calc "sprintf(\"%.2f\", $clock_paints / $seconds)")" \
  "options repaints/s" "$(calc "sprintf(\"%.2f\", $options_paints / $seconds)")"
echo
echo "CPU <= $target_percent % of a core: ${verdicts[cpu]}"
echo "repaints only when tenths, hands or label change (clock <= 11/s, options <= 10/s): ${verdicts[paint]}"
exit "$missed"
