# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash disable=SC2034  # the values it sets are its callers'
# Sourced by the bench scripts: the Release build, programs started and stopped through the X
# probe on a desktop of the script's own, the figures the kernel keeps of a process, the table.
set -euo pipefail
bench_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(cd "$bench_dir/.." && pwd)"
. "$repo/tools/desktop.sh"

# A start must not pick up another settings folder.
unset KRONAVEL_HOME

# bench_build TARGET...: a Release build with the benchmarks, in $KV_BUILD_DIR (build-bench/ when
# unset). Sets build and probe. With KV_BENCH_PREBUILT=1 the build folder is taken as it is (the
# test command's smoke run, in its own build): the targets must be there.
bench_build() {
  build="${KV_BUILD_DIR:-$repo/build-bench}"
  probe="$build/bench/kv_bench_xprobe"
  if [ "${KV_BENCH_PREBUILT:-}" = 1 ]; then
    local target
    for target in "$@"; do
      [ -x "$build/$target" ] || [ -x "$build/bench/$target" ] || { echo "FAIL: $build has no $target" >&2; exit 2; }
    done
    return 0
  fi
  "$repo/tools/install-deps.sh" bench
  cmake -S "$repo" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV_BENCH=ON -DKV_TESTS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" --target "$@" >/dev/null
}

# bench_clock [KRONAVEL] -- TARGET...: builds the targets, and the clock too unless the script was
# given one's path. Sets kronavel.
bench_clock() {
  local given=""
  if [ "$1" != "--" ]; then given=$1; shift; fi
  shift
  if [ -n "$given" ]; then
    kronavel=$(realpath "$given")
    bench_build "$@"
  else
    bench_build "$@" kronavel
    kronavel="$build/kronavel"
  fi
}

# bench_begin: a scratch folder and a desktop, both gone when the script ends.
bench_begin() {
  scratch=$(mktemp -d)
  started=()
  trap bench_end EXIT
  desktop_start
  load_before=$(load_average)
}

bench_end() {
  local pid
  for pid in "${started[@]}"; do kill "$pid" 2>/dev/null || true; done
  desktop_stop
  rm -rf "$scratch"
}

load_average() { cut -d' ' -f1-3 /proc/loadavg; }

# fresh_folder NAME: an empty folder of its own under the scratch folder.
fresh_folder() {
  local dir="$scratch/$1"
  mkdir "$dir"
  echo "$dir"
}

# clock_folder NAME [PROGRAM]: a fresh folder holding a copy of the clock (or of PROGRAM, another
# build) as ./kronavel, so that its settings start empty and stay its own.
clock_folder() {
  local dir
  dir=$(fresh_folder "$1")
  cp "${2:-$kronavel}" "$dir/kronavel"
  echo "$dir"
}

# show DIR PROGRAM [ARGS...]: starts the program in DIR through the probe and waits until its
# window is on the screen. Sets shown_pid, shown_window and shown_ms (from the start to the window
# on the screen, timed by the probe), shown_probe, the probe's process, which ends as soon as the
# program has ended, and shown_out, the probe's output (its second line, once the probe has ended,
# is the program's time on a core over its life, in ms).
show() {
  local dir=$1 out
  shift
  out=$(mktemp "$scratch/probe.XXXXXX")
  (cd "$dir" && exec "$probe" map "$@") >"$out" &
  local probe_pid=$!
  shown_probe=$probe_pid
  shown_out=$out
  while [ ! -s "$out" ]; do
    if ! kill -0 "$probe_pid" 2>/dev/null; then
      wait "$probe_pid" || true
      echo "FAIL: $* showed no window" >&2
      exit 2
    fi
    sleep 0.02
  done
  read -r shown_pid shown_window shown_ms <"$out"
  started+=("$shown_pid")
}

# await_window PID WIDTH WHAT: waits for the program's shown window WIDTH pixels wide (see
# window_of_width in tools/desktop.sh) and prints it; the measurement fails when it does not come.
await_window() {
  local w=""
  for _ in $(seq 600); do w=$(window_of_width "$1" "$2") && break; sleep 0.05; done
  [ -n "$w" ] || { echo "FAIL: $3 did not open" >&2; exit 2; }
  echo "$w"
}

# open_chart PID: opens the biorhythm chart with the age calculator's button, as a user would.
open_chart() {
  local age
  age=$(await_window "$1" 232 "the age calculator")
  # "B I O R H Y T H M U S": 120, 3900 twips, 3135 x 375; its middle in pixels.
  xdotool mousemove --window "$age" 112 272 click 1
  await_window "$1" 536 "the biorhythm chart" >/dev/null
}

# stop PID: ends a program started by show, and waits until it is gone.
stop() {
  kill "$1" 2>/dev/null || true
  while [ -e "/proc/$1" ] && [ "$(state_of "$1")" != Z ]; do sleep 0.02; done
}

# frame_of WINDOW: "left top right bottom" of a window with its frame on the screen, in pixels.
frame_of() {
  local extents
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
  xwininfo -id "$1" | awk -v e="${extents:-0,0,0,0}" '
    /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF} /Width:/ {w = $NF} /Height:/ {h = $NF}
    END {split(e, f, ","); print x - f[1], y - f[3], x + w + f[2], y + h + f[4]}'
}

# overlapping WINDOW...: whether any two of the windows overlap on the screen (a covered part's
# drawing never reaches the screen, and the server reports none).
overlapping() {
  local frames=() i j
  for i in "$@"; do frames+=("$(frame_of "$i")"); done
  for ((i = 0; i < ${#frames[@]}; ++i)); do
    for ((j = i + 1; j < ${#frames[@]}; ++j)); do
      read -r al at ar ab <<<"${frames[$i]}"
      read -r bl bt br bb <<<"${frames[$j]}"
      if ((al < br && bl < ar && at < bb && bt < ab)); then return 0; fi
    done
  done
  return 1
}

state_of() { sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -d' ' -f1; }

# cpu_ticks PID: user and system time of all the process's threads, in clock ticks.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# cpu_ns PID: time on a core of the process's threads now running, in nanoseconds, as the
# scheduler counts it (the same time as cpu_ticks, without its rounding to ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{sum += $1} END {printf "%.0f\n", sum}'; }

# peak_kb PID: the process's peak resident memory (VmHWM) in KiB.
peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status"; }

now_s() { date +%s.%N; }

# calc EXPRESSION: floating-point arithmetic and comparisons (1 for true) through awk.
calc() { awk "BEGIN {print $1}"; }

median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

mib() { calc "sprintf(\"%.1f\", $1 / 1024)"; }

# verdict NAME OK: sets verdicts[NAME] to "ok" when OK is 1, else to "MISSED" and the exit status
# to 1.
missed=0
declare -A verdicts=()
verdict() {
  if [ "$2" = 1 ]; then verdicts[$1]=ok; else
    verdicts[$1]=MISSED
    missed=1
  fi
}

machine() {
  echo "$(nproc) cores, $(. /etc/os-release && echo "$PRETTY_NAME"), Xvfb + openbox, $(date -u '+%Y-%m-%d %H:%M UTC')"
}
