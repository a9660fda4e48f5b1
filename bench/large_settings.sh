#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up and close of the clock with a 50 MB settings file (one grown by hand or by other tools:
# the clock's own sections, then 50 MB of sections of another program, the stored people's
# sections at the very end) beside the same with a 2 kB file, in one run, on a virtual X display
# with openbox:
#   - start: from starting the program to its window on the screen, timed by bench/XProbe.cpp;
#   - close: from the close request (wmctrl, as the window's close box) to the process's end;
#   - CPU: the program's time on a core over its whole life, which a busy machine does not stretch;
# both for a close with nothing to store (the file holds what the close writes) and for one with a
# change to store (a key the close writes is missing, so the whole file is written anew).
# Beside them, in every round, the floor of a close that stores: one crash-safe copy of the large
# file (written beside it, synced, renamed over it). What the large file adds to start + close is
# counted in such copies: the aim is at most three, whether or not the close has something to store.
# The sizes take turns at going first, round after round. Each file was last changed more than two
# seconds before its start, as a user's file is.
# Usage: bench/large_settings.sh [KRONAVEL [REFERENCE]]   (KV_ROUNDS rounds, default 5; KV_LARGE_MB,
# default 50). REFERENCE, another build of the clock, runs in every round too and gets rows of its own.
# Exits 1 when a target is missed, 2 when the measurement itself failed.
. "$(dirname "$0")/lib.sh"

rounds=${KV_ROUNDS:-5}
large_mb=${KV_LARGE_MB:-50}
target_ratio=2
target_copies=3
reference=""
if [ $# -ge 2 ]; then reference=$(realpath "$2"); set -- "$1"; fi

bench_clock "$@" -- kv_bench_xprobe
bench_begin

# settings_file BYTES CHANGED: a settings file of about BYTES bytes; with CHANGED 1 it lacks
# [Position] WinStart, which the close then adds.
settings_file() {
  awk -v size="$1" -v changed="$2" 'BEGIN {
    ORS = "\r\n"
    print "[Sound]"; print "Sekunden=0"; print "Minuten=1"; print "Stunden=0"
    print "[Position]"; print "Top=1500"; print "Left=3000"; print "Height=4455"; print "Controls=1"
    print "Options=0"; print "AgeCalc=0"; print "Kalender=0"
    if (!changed) print "WinStart=0"
    print "[Orlo'"'"'s Kronavel]"; print "WinStart=0"; print "Benachrichtigungen=1"
    print "[AgeCalc]"; print "Users=3"; print "User1=Anna"; print "User2=Bert"; print "User3=Carla"
    print "LastUser=Carla"
    print "[Kalender]"; print "Startday=1"
    bytes = 300
    for (n = 1; bytes < size - 200; ++n) {
      line = sprintf("[Import.%07d]", n); print line; bytes += length(line) + 2
      for (k = 1; k <= 6; ++k) {
        line = sprintf("Field%d=%d;%s;%07d", k, n * k, "Wert aus einem anderen Programm", n); print line
        bytes += length(line) + 2
      }
    }
    split("Anna Bert Carla", people, " ")
    for (p = 1; p <= 3; ++p) {
      print "[" people[p] "]"; print "Day=0" p; print "Month=0" p; print "Year=199" p; print "Hour=12"; print "Min=30"
    }
  }'
}

for size in small large; do
  bytes=2048
  [ "$size" = large ] && bytes=$((large_mb * 1024 * 1024))
  for changed in 0 1; do settings_file "$bytes" "$changed" >"$scratch/$size-$changed.ini"; done
done
small_bytes=$(stat -c %s "$scratch/small-0.ini")
large_bytes=$(stat -c %s "$scratch/large-0.ini")

# run BUILD SIZE CHANGED ROUND: one start and close of BUILD (kronavel or reference); adds its
# figures to those of its kind.
declare -A starts closes cpus
run() {
  local build_name=$1 size=$2 changed=$3 dir t0 t1 written inode program=$kronavel
  [ "$build_name" = reference ] && program=$reference
  dir=$(clock_folder "$build_name-$size-$changed-$4" "$program")
  cp "$scratch/$size-$changed.ini" "$dir/Kronavel.ini"
  inode=$(stat -c %i "$dir/Kronavel.ini")
  # On the disk before the start, so that writing the copy back does not fall into the run.
  sync "$dir/Kronavel.ini"
  # As a user's file is: unchanged for longer than any file system's timestamps are coarse.
  sleep 2.1
  show "$dir" ./kronavel
  # The window is on the screen; start-up has done its reading.
  t0=$EPOCHREALTIME
  wmctrl -i -c "$shown_window"
  wait "$shown_probe" || true
  t1=$EPOCHREALTIME
  written=$(tr -d '\r' <"$dir/Kronavel.ini" | grep -c '^WinStart=0$')
  [ "$written" = 2 ] || { echo "FAIL: the close of the $size file did not store its settings" >&2; exit 2; }
  # A close with nothing to store leaves the file as it was; one with a change replaces it. A key
  # that the close has come to write since this file was made would make every close a change.
  if [ "$changed" = 0 ] && [ "$(stat -c %i "$dir/Kronavel.ini")" != "$inode" ]; then
    echo "FAIL: the close of the $size file with nothing to store replaced it; is a key missing from the file?" >&2
    exit 2
  fi
  local key=$build_name-$size-$changed
  starts[$key]+="$shown_ms "
  cpus[$key]+="$(sed -n 2p "$shown_out") "
  closes[$key]+="$(calc "sprintf(\"%.1f\", ($t1 - $t0) * 1000)") "
  rm -rf "$dir"
}

# copy ROUND: one crash-safe copy of the large file, as a save makes it: written beside the old one
# and synced (dd's fsync), then renamed over it.
copies=""
copy() {
  local dir t0 t1
  dir=$(fresh_folder "copy-$1")
  cp "$scratch/large-0.ini" "$dir/Kronavel.ini"
  sync "$dir/Kronavel.ini"
  t0=$EPOCHREALTIME
  dd if="$dir/Kronavel.ini" of="$dir/.Kronavel.ini.new" bs=1M conv=fsync status=none
  mv "$dir/.Kronavel.ini.new" "$dir/Kronavel.ini"
  t1=$EPOCHREALTIME
  copies+="$(calc "sprintf(\"%.1f\", ($t1 - $t0) * 1000)") "
  rm -rf "$dir"
}

builds=(kronavel)
[ -n "$reference" ] && builds+=(reference)
for round in $(seq "$rounds"); do
  order=(small large)
  ((round % 2 == 0)) && order=(large small)
  for changed in 0 1; do
    for size in "${order[@]}"; do
      for b in "${builds[@]}"; do run "$b" "$size" "$changed" "$round"; done
    done
  done
  copy "$round"
done

row() { printf '%-10s %-6s %-24s %-24s %-24s %8s %8s\n' "$@"; }
echo "Start-up and close, $rounds rounds: $(machine); load average $load_before before, $(load_average) after"
echo "kronavel: $kronavel${reference:+; reference: $reference}"
echo "settings files: small $small_bytes bytes, large $large_bytes bytes"
# shellcheck disable=SC2086
copy_ms=$(median $copies)
echo "one crash-safe copy of the large file (write beside it, fsync, rename): $copies ms, median $copy_ms ms"
for changed in 0 1; do
  echo
  if [ "$changed" = 0 ]; then echo "A close with nothing to store:"; else echo "A close with a change to store:"; fi
  row build size "start to window (ms)" "close request to end (ms)" "CPU over its life (ms)" "start+close" CPU
  for b in "${builds[@]}"; do
    declare -A total cpu
    for size in small large; do
      key=$b-$size-$changed
      # shellcheck disable=SC2086
      s=$(median ${starts[$key]}) c=$(median ${closes[$key]}) u=$(median ${cpus[$key]})
      total[$size]=$(calc "$s + $c") cpu[$size]=$u
      row "$b" "$size" "${starts[$key]}" "${closes[$key]}" "${cpus[$key]}" "${total[$size]}" "$u"
    done
    ratio=$(calc "sprintf(\"%.2f\", ${total[large]} / ${total[small]})")
    cpu_ratio=$(calc "sprintf(\"%.2f\", ${cpu[large]} / ${cpu[small]})")
    extra=$(calc "sprintf(\"%.1f\", ${total[large]} - ${total[small]})")
    in_copies=$(calc "sprintf(\"%.2f\", ($extra) / $copy_ms)")
    if [ "$b" = kronavel ]; then
      verdict "ratio-$changed" "$(calc "$ratio <= $target_ratio")"
      verdict "copies-$changed" "$(calc "$in_copies <= $target_copies")"
      echo "  $b: large / small, medians of start + close: $ratio (target <= $target_ratio) ${verdicts[ratio-$changed]}; CPU: $cpu_ratio"
      echo "  $b: what the large file adds: $extra ms, $in_copies copies (aim <= $target_copies) ${verdicts[copies-$changed]}"
    else
      echo "  $b: large / small: $ratio; CPU: $cpu_ratio; what the large file adds: $extra ms, $in_copies copies"
    fi
  done
done
exit "$missed"
