#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The clock with the age calculator loaded and hidden, its 10 ms timer running, 60 s on a virtual X
# display with openbox: CPU time of the program as a share of one core, beside the floor
# (bench/IdleFloor.cpp with the clock's timers and the calculator's 10 ms timer, all with empty
# ticks) in the same run, within 1.3 times it; and the repaints of the clock window (at most one a
# second) and of the hidden calculator (none). Beside them run a clock without the calculator and
# the plain floor, so that what the calculator adds shows against what an empty 10 ms timer adds.
# The clock starts in a fresh folder with a stored person and the options window and the calculator
# open; the script closes both through the window manager, as a user would, before measuring.
# Usage: bench/agecalc.sh [KRONAVEL]   Exits 1 when a target is missed, 2 when the measurement failed.
. "$(dirname "$0")/lib.sh"

seconds=${KV_AGECALC_SECONDS:-60}
target_ratio=1.3
ticks_per_s=$(getconf CLK_TCK)

bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
bench_begin

dir=$(clock_folder kronavel)
printf '%s\r\n' "[Position]" "Top=3000" "Left=6000" "Height=4455" "Options=1" "AgeCalc=1" \
  "[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" \
  "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=00" "Min=00" >"$dir/Kronavel.ini"
show "$dir" ./kronavel
pid=$shown_pid
# The windows by their width: the calculator 232 pixels (3480 twips), the options window 110, the
# clock the third (the companions may be mapped before it).
width_of() { xwininfo -id "$1" | awk '/Width:/ {print $2}'; }
age_window="" options_window="" clock_window=""
for _ in $(seq 200); do
  for w in $(xdotool search --onlyvisible --pid "$pid"); do
    case "$(width_of "$w")" in
      232) age_window=$w ;;
      110) options_window=$w ;;
      *) clock_window=$w ;;
    esac
  done
  [ -n "$age_window" ] && [ -n "$options_window" ] && [ -n "$clock_window" ] && break
  sleep 0.05
done
{ [ -n "$age_window" ] && [ -n "$options_window" ] && [ -n "$clock_window" ]; } ||
  { echo "FAIL: the clock and its companions did not open" >&2; exit 2; }
wmctrl -i -c "$age_window"
wmctrl -i -c "$options_window"
for _ in $(seq 200); do
  xwininfo -id "$age_window" | grep -q IsUnMapped && xwininfo -id "$options_window" | grep -q IsUnMapped && break
  sleep 0.05
done
xwininfo -id "$age_window" | grep -q IsUnMapped || { echo "FAIL: the calculator did not close" >&2; exit 2; }
inside=$(xwininfo -id "$clock_window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
show "$(fresh_folder floor)" "$build/bench/kv_bench_floor" "$inside" agecalc whole
floor_pid=$shown_pid floor_window=$shown_window
plain_dir=$(clock_folder plain)
show "$plain_dir" ./kronavel
plain_pid=$shown_pid plain_window=$shown_window
show "$(fresh_folder plain-floor)" "$build/bench/kv_bench_floor" "$inside" whole
plain_floor_pid=$shown_pid plain_floor_window=$shown_window
sleep 3
if overlapping "$clock_window" "$floor_window" "$plain_window" "$plain_floor_window"; then
  echo "FAIL: the windows overlap, so some repaints would not be seen" >&2
  exit 2
fi

"$probe" paints "$clock_window" "$seconds" >"$scratch/paints-clock" &
p1=$!
"$probe" paints "$age_window" "$seconds" >"$scratch/paints-age" &
p2=$!
"$probe" paints "$floor_window" "$seconds" >"$scratch/paints-floor" &
p3=$!
begin=$(now_s)
before=$(cpu_ticks "$pid")
before_ns=$(cpu_ns "$pid")
floor_before=$(cpu_ticks "$floor_pid")
floor_before_ns=$(cpu_ns "$floor_pid")
plain_before_ns=$(cpu_ns "$plain_pid")
plain_floor_before_ns=$(cpu_ns "$plain_floor_pid")
wait "$p1" "$p2" "$p3"
after=$(cpu_ticks "$pid")
after_ns=$(cpu_ns "$pid")
floor_after=$(cpu_ticks "$floor_pid")
floor_after_ns=$(cpu_ns "$floor_pid")
plain_after_ns=$(cpu_ns "$plain_pid")
plain_floor_after_ns=$(cpu_ns "$plain_floor_pid")
elapsed=$(calc "$(now_s) - $begin")
read -r clock_paints _ <"$scratch/paints-clock"
read -r age_paints _ <"$scratch/paints-age"
read -r floor_paints _ <"$scratch/paints-floor"
for p in "$pid" "$floor_pid" "$plain_pid" "$plain_floor_pid"; do stop "$p"; done

if [ "$(calc "$floor_paints < $seconds / 2")" = 1 ]; then
  echo "FAIL: the probe saw $floor_paints repaints of the floor in $seconds s" >&2
  exit 2
fi
percent=$(calc "sprintf(\"%.3f\", ($after - $before) / $ticks_per_s / $elapsed * 100)")
exact=$(calc "sprintf(\"%.3f\", ($after_ns - $before_ns) / 1e9 / $elapsed * 100)")
floor_percent=$(calc "sprintf(\"%.3f\", ($floor_after - $floor_before) / $ticks_per_s / $elapsed * 100)")
floor_exact=$(calc "sprintf(\"%.3f\", ($floor_after_ns - $floor_before_ns) / 1e9 / $elapsed * 100)")
ratio=$(calc "sprintf(\"%.2f\", ($after - $before) / ($floor_after - $floor_before))")
ratio_exact=$(calc "sprintf(\"%.2f\", ($after_ns - $before_ns) / ($floor_after_ns - $floor_before_ns))")
percent_of() { calc "sprintf(\"%.3f\", ($2 - $1) / 1e9 / $elapsed * 100)"; }
plain_exact=$(percent_of "$plain_before_ns" "$plain_after_ns")
plain_floor_exact=$(percent_of "$plain_floor_before_ns" "$plain_floor_after_ns")
added=$(calc "sprintf(\"%.3f\", $exact - $plain_exact)")
timer_added=$(calc "sprintf(\"%.3f\", $floor_exact - $plain_floor_exact)")
verdict cpu "$(calc "$ratio <= $target_ratio")"
verdict paint "$(calc "$clock_paints <= $seconds + 1 && $age_paints == 0")"

echo "Clock with the age calculator hidden, $seconds s: $(machine); load average $load_before before, $(load_average) after"
printf '%-26s %s\n' "CPU ticks" "$((after - before))" "% of a core" "$percent" "% exact" "$exact" \
  "floor, % of a core" "$floor_percent" "floor, % exact" "$floor_exact" \
  "against the floor" "$ratio ($ratio_exact to the ns)" \
  "without the calculator" "clock $plain_exact, floor $plain_floor_exact (% exact)" \
  "added by the calculator" "$added (an empty 10 ms timer: $timer_added)" \
  "clock repaints/s" "$(calc "sprintf(\"%.2f\", $clock_paints / $seconds)")" \
  "hidden calculator repaints" "$age_paints"
echo
echo "CPU <= $target_ratio x the floor: ${verdicts[cpu]}"
echo "clock <= 1 repaint a second, hidden calculator none: ${verdicts[paint]}"
exit "$missed"
