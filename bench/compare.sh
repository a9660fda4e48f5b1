#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Idle CPU of two builds of the clock side by side, for telling whether a change costs CPU: the
# run-to-run spread of one clock is larger than most changes, and the program started first
# tends to cost a little more, so the two run at the same time in fresh folders on one desktop and
# take turns at starting first, round after round.
# Usage: bench/compare.sh KRONAVEL REFERENCE [ROUNDS]   (KV_IDLE_SECONDS per round, default 30)
# Prints each round's share of a core of both (to the nanosecond) and the median of the ratios.
# Exits 2 when the measurement itself failed.
. "$(dirname "$0")/lib.sh"

[ $# -ge 2 ] || { echo "usage: $0 KRONAVEL REFERENCE [ROUNDS]" >&2; exit 2; }
reference=$(realpath "$2")
rounds=${3:-6}
seconds=${KV_IDLE_SECONDS:-30}
bench_clock "$1" -- kv_bench_xprobe
bench_begin

echo "Idle CPU side by side, $rounds rounds of $seconds s: $(machine); load average $load_before before"
printf '%-6s %-10s %12s %12s %8s\n' round "first" "kronavel %" "reference %" ratio
ratios=()
for ((round = 1; round <= rounds; ++round)); do
  programs=("$kronavel" "$reference") first=kronavel
  if ((round % 2 == 0)); then programs=("$reference" "$kronavel") first=reference; fi
  pids=()
  for i in 0 1; do
    dir=$(clock_folder "round$round-$i" "${programs[$i]}")
    show "$dir" ./kronavel
    pids+=("$shown_pid")
  done
  sleep 3
  t0=$(now_s) a0=$(cpu_ns "${pids[0]}") b0=$(cpu_ns "${pids[1]}")
  sleep "$seconds"
  t1=$(now_s) a1=$(cpu_ns "${pids[0]}") b1=$(cpu_ns "${pids[1]}")
  for pid in "${pids[@]}"; do stop "$pid"; done
  a=$(calc "100 * ($a1 - $a0) / 1e9 / ($t1 - $t0)") b=$(calc "100 * ($b1 - $b0) / 1e9 / ($t1 - $t0)")
  if [ "$first" = reference ]; then swap=$a a=$b b=$swap; fi
  ratio=$(calc "sprintf(\"%.2f\", $a / $b)")
  ratios+=("$ratio")
  printf '%-6s %-10s %12.3f %12.3f %8s\n' "$round" "$first" "$a" "$b" "$ratio"
done
echo
echo "kronavel / reference, median of $rounds rounds: $(median "${ratios[@]}") (load average $(load_average) after)"
