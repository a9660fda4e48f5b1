#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The calendar: the entry search at its worst (manual range 1995 to 2099, an empty data folder,
# 39,060 days tried) beside the same search opening each day's file, in the same run, and the
# whole "-->" click; and a key in the note box until the day file is replaced on the disk. Google
# Benchmark on Qt's offscreen platform; the folders lie under the build folder, on its disk.
# Usage: bench/calendar.sh   (KV_BENCHMARK_ARGS: more options for Google Benchmark) Exits 1 when a target is missed, 2 when the measurement failed.
. "$(dirname "$0")/lib.sh"

bench_build kv_bench_calendar
scratch=$(mktemp -d "$build/calendar-bench.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
csv="$scratch/results.csv"
load_before=$(load_average)
# shellcheck disable=SC2086  # KV_BENCHMARK_ARGS: options for Google Benchmark, word by word
TMPDIR=$scratch "$build/bench/kv_bench_calendar" --benchmark_format=csv ${KV_BENCHMARK_ARGS:-} >"$csv" 2>"$scratch/err" ||
  { cat "$scratch/err" >&2; echo "FAIL: the benchmark did not run" >&2; exit 2; }
if grep -q error_occurred "$csv" && grep -q ',true,' "$csv"; then
  cat "$csv" >&2
  echo "FAIL: a benchmark reported an error" >&2
  exit 2
fi

# median_of NAME: the median real time of a benchmark, in its unit (unit_of); in the smoke run,
# which repeats each benchmark once, its one time.
row_of() {
  awk -F, -v n="$1" -v smoke="${KV_BENCH_SMOKE:-}" '{name = $1; gsub(/"/, "", name)}
    name == n "/repeats:9_median" || (smoke != "" && (name == n || name == n "/repeats:1")) {print; exit}' "$csv"
}
median_of() { row_of "$1" | cut -d, -f3; }
unit_of() { row_of "$1" | cut -d, -f5; }
search=$(median_of EntrySearchListingTheFolder)
opening=$(median_of EntrySearchOpeningEachDay)
click=$(median_of EntrySearchClick)
key=$(median_of NoteKeyToFile)
disk=$(median_of ReplaceTheDayFileAlone)
{ [ -n "$search" ] && [ -n "$opening" ] && [ -n "$click" ] && [ -n "$key" ] && [ -n "$disk" ]; } || { cat "$csv" >&2; exit 2; }
{ [ "$(unit_of NoteKeyToFile)" = us ] && [ "$(unit_of EntrySearchListingTheFolder)" = ms ]; } || { echo "FAIL: unexpected unit" >&2; exit 2; }

verdict search "$(calc "$search <= 5")"
verdict key "$(calc "$key <= 2000")"
echo "Calendar, medians of 9: $(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"), $(date -u '+%Y-%m-%d %H:%M UTC'); load average $load_before before, $(load_average) after"
printf '%-48s %s\n' \
  "worst search, folder listed once" "$(calc "sprintf(\"%.3f ms\", $search)")" \
  "the same search, one open attempt per day" "$(calc "sprintf(\"%.1f ms\", $opening)")" \
  "the whole \"-->\" click over that range" "$(calc "sprintf(\"%.3f ms\", $click)")" \
  "a key in the note box to the file on the disk" "$(calc "sprintf(\"%.0f us\", $key)")" \
  "the file replaced alone, the disk's share" "$(calc "sprintf(\"%.0f us\", $disk)")"
echo
echo "worst search <= 5 ms: ${verdicts[search]}"
echo "key to file <= 2 ms: ${verdicts[key]}"
exit "$missed"
