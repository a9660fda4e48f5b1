#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure of the clock's cost against its floors, side by side in one run, on a virtual X
# display with openbox:
#   idle       the clock alone, against the tight floor (bench/IdleFloor.cpp: the clock's three
#              timers, one small repaint a second) and the whole-window floor (the same, repainted
#              in full once a second);
#   windows    the clock with the options window, the calendar and the age calculator open, against
#              the tight floor with the age calculator's 10 ms timer;
#   stopwatch  the clock with its stopwatch running (START pressed as a user would), against the
#              tight floor with the stopwatch's timers;
#   memory     peak resident memory (VmHWM) after 10 s of the clock alone and with six windows open
#              (the biorhythm chart opened from the age calculator), against the tight floor that
#              draws one line of text;
#   title      how many milliseconds after the wall-clock second the X server reports the new
#              second in the title (median and 99th percentile over a minute).
# Each CPU figure runs in rounds; in every round all its programs run at once, each in a fresh
# folder, starting in a different order each round, and the CPU time each used (the scheduler's
# count, to the nanosecond) is read over the same seconds. A ratio is taken within a round and the
# table shows the median of the rounds' ratios, so that a busy moment of the machine falls on the
# clock and its floor alike.
#
# Usage: bench/table.sh [KRONAVEL [REFERENCE]]
#   REFERENCE, another build of the clock (one from before a change), runs beside it in every
#   round and gets its own column: `KV_TABLE_ONLY=idle bench/table.sh NEW OLD` tells whether a
#   change costs idle CPU, the two side by side, taking turns at starting first.
#   KV_TABLE_ROUNDS (3) rounds of KV_TABLE_SECONDS (30) per CPU figure; KV_TABLE_ONLY="idle stopwatch"
#   runs only the figures named.
#   KV_TABLE_TOOL=callgrind counts instructions per second under callgrind instead of the CPU time
#   (one round; the same count on a busy machine as on a quiet one, but only what runs in the
#   program, not the kernel's work for it; no memory and no title figure).
# Prints the load average before and after each figure. Exits 2 when a measurement failed.
#
# bench/table.sh --smoke: every benchmark once and briefly (one round of a few seconds each): this
# table, the other scripts of bench/ and the Google Benchmark programs, so that each keeps working.
# The test command runs it in its own build (KV_BUILD_DIR, KV_BENCH_PREBUILT=1). Targets are not
# judged, as a short run on a busy machine or a sanitizer build says nothing of them; a
# measurement that failed fails the run.
. "$(dirname "$0")/lib.sh"

if [ "${1:-}" = --smoke ]; then
  shift
  bench_build kronavel kv_bench_xprobe kv_bench_floor kv_bench_tick kv_bench_sound kv_bench_age kv_bench_calendar
  export KV_BUILD_DIR=$build KV_BENCH_PREBUILT=1
  export KV_TABLE_ROUNDS=1 KV_TABLE_SECONDS=1 KV_TABLE_TITLE_SECONDS=3 KV_TABLE_MEMORY_SECONDS=1
  export KV_IDLE_SECONDS=3 KV_STOPWATCH_SECONDS=2 KV_AGECALC_SECONDS=2 KV_MEMORY_SECONDS=1
  export KV_STARTUP_RUNS=1 KV_STARTUP_SECONDS=1 KV_ROUNDS=1 KV_LARGE_MB=1
  export KV_BENCHMARK_ARGS=--benchmark_min_time=0.01 KV_BENCH_SMOKE=1 KV_TABLE_SETTLE=1
  # A sanitizer build on a machine busy with the other tests can take far longer than 10 s to show
  # its window.
  export KV_PROBE_MAP_SECONDS=${KV_PROBE_MAP_SECONDS:-120}
  log=$(mktemp)
  failed=()
  # smoke NAME COMMAND...: runs one benchmark; exit status 2 or more is a measurement that failed
  # (1, a target missed, is no failure here).
  smoke() {
    local name=$1 status=0 began=$SECONDS
    shift
    "$@" >"$log" 2>&1 || status=$?
    if [ "$status" -ge 2 ]; then
      failed+=("$name")
      echo "FAILED: $name (exit status $status):"
      cat "$log"
    else
      echo "ok: $name, $((SECONDS - began)) s"
    fi
  }
  smoke table "$0"
  for script in startup idle second memory stopwatch agecalc calendar large_settings; do
    smoke "$script.sh" "$bench_dir/$script.sh"
  done
  for program in kv_bench_tick kv_bench_sound kv_bench_age; do
    smoke "$program" env QT_QPA_PLATFORM=offscreen "$build/bench/$program" "$KV_BENCHMARK_ARGS"
  done
  rm -f "$log"
  [ ${#failed[@]} -eq 0 ] || { echo "the benchmarks that failed: ${failed[*]}"; exit 2; }
  echo "every benchmark ran"
  exit 0
fi

rounds=${KV_TABLE_ROUNDS:-3}
seconds=${KV_TABLE_SECONDS:-30}
tool=${KV_TABLE_TOOL:-cpu}
only=${KV_TABLE_ONLY:-idle windows stopwatch memory title}
reference=""
if [ $# -ge 2 ]; then reference=$(realpath "$2"); set -- "$1"; fi
bench_clock "$@" -- kv_bench_xprobe kv_bench_floor
floor="$build/bench/kv_bench_floor"
case "$tool" in
  cpu) ;;
  callgrind)
    command -v valgrind >/dev/null || { echo "valgrind is missing" >&2; exit 2; }
    rounds=1
    only=$(echo "$only" | sed 's/memory//; s/title//')
    ;;
  *) echo "KV_TABLE_TOOL is cpu or callgrind" >&2; exit 2 ;;
esac
bench_begin
# Under callgrind a program runs some fifty times slower: it needs longer to come up.
settle=${KV_TABLE_SETTLE:-3}
if [ "$tool" = callgrind ]; then
  settle=25
  export KV_PROBE_MAP_SECONDS=120
fi

wants() { [[ " $only " == *" $1 "* ]]; }

# The programs of a figure, one a line: "name kind [argument...]", kind clock (argument the build
# and the settings of a scenario) or floor (arguments for the floor).
person=("[AgeCalc]" "Users=1" "User1=Anna" "LastUser=Anna" "[Anna]" "Day=07" "Month=10" "Year=1967" "Hour=00" "Min=00")

# clock_settings SCENARIO LEFT: the settings file of a clock whose window stands LEFT twips from the
# screen's left edge.
clock_settings() {
  local lines=("[Position]" "Top=3000" "Left=$2" "Height=4455")
  case "$1" in
    idle) ;;
    windows | six) lines+=("Options=1" "AgeCalc=1" "Kalender=1" "${person[@]}") ;;
    stopwatch) lines+=("Options=1") ;;
  esac
  printf '%s\r\n' "${lines[@]}"
}

# run NAME PROGRAM [ARGS...] in its own fresh folder (from DIR when set); sets pid.
run() {
  local name=$1 program=$2
  shift 2
  local dir=${DIR:-$(fresh_folder "$name-$RANDOM$RANDOM")}
  if [ "$tool" = callgrind ]; then
    show "$dir" valgrind --tool=callgrind --dump-instr=no --callgrind-out-file="$scratch/cg.$name.%p" --log-file="$scratch/cg.$name.log" "$program" "$@"
  else
    show "$dir" "$program" "$@"
  fi
  pid=$shown_pid
}

clock_window_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" != 110 ] && [ "$(xwininfo -id "$w" | awk '/Height:/ {print $2}')" -gt 200 ] &&
      [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" -lt 400 ] && { echo "$w"; return 0; }
  done
  return 1
}

# start_clock NAME BUILD SCENARIO LEFT: a clock in a fresh folder with the scenario's settings,
# brought into the scenario's state as a user would; sets pid.
start_clock() {
  local name=$1 program=$2 scenario=$3 left=$4 dir w
  dir=$(fresh_folder "$name-$RANDOM$RANDOM")
  cp "$program" "$dir/kronavel"
  clock_settings "$scenario" "$left" >"$dir/Kronavel.ini"
  DIR=$dir run "$name" ./kronavel
  case "$scenario" in
    windows)
      await_window "$pid" 232 "$name's age calculator" >/dev/null
      await_window "$pid" 228 "$name's calendar" >/dev/null
      ;;
    six) open_chart "$pid" ;;
    stopwatch)
      w=$(await_window "$pid" 110 "$name's options window")
      # START sits 55, 123 pixels into the options window; the clock must be up to take it.
      local clock_window=""
      for _ in $(seq 600); do clock_window=$(clock_window_of "$pid") && break; sleep 0.05; done
      [ "$tool" = callgrind ] && sleep 10
      xdotool mousemove --window "$w" 55 123 click 1
      read -r paints _ < <("$probe" paints "$clock_window" 2)
      # The running light repaints the clock ten times a second; a stopped clock once.
      if [ "$paints" -lt 6 ]; then echo "FAIL: $name: the stopwatch did not start ($paints repaints in 2 s)" >&2; exit 2; fi
      ;;
  esac
}

# measure PID...: the CPU time (ns, or instructions under callgrind) each process uses over the
# figure's seconds, into the array used.
measure() {
  local p
  used=()
  if [ "$tool" = callgrind ]; then
    for p in "$@"; do callgrind_control -z "$p" >/dev/null 2>&1; done
    sleep "$seconds"
    for p in "$@"; do callgrind_control -d "$p" >/dev/null 2>&1; done
    for p in "$@"; do
      local file
      file=$(compgen -G "$scratch/cg.*.$p.1" | head -n 1)
      [ -n "$file" ] || { echo "FAIL: no callgrind dump of $p" >&2; exit 2; }
      used+=("$(awk '/^totals:/ {print $2}' "$file")")
      rm -f "$scratch"/cg.*."$p".*
    done
    return
  fi
  local t0 t1
  for p in "$@"; do thread_ns "$p" >"$scratch/before-$p"; done
  t0=$(now_s)
  sleep "$seconds"
  t1=$(now_s)
  for p in "$@"; do
    thread_ns "$p" >"$scratch/after-$p"
    # Each thread's own time over the seconds: a thread that ended meanwhile (a helper thread of
    # the toolkit's that gave up) takes its time with it and must not make the sum smaller.
    used+=("$(awk -v span="$(calc "$t1 - $t0")" 'NR == FNR {was[$1] = $2; next} {sum += $2 - ($1 in was ? was[$1] : 0)} END {printf "%.0f\n", sum / span}' \
      "$scratch/before-$p" "$scratch/after-$p")")
  done
}

# thread_ns PID: "thread time" lines, the time on a core of each of the process's threads in ns.
thread_ns() {
  local t
  for t in /proc/"$1"/task/*; do echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null || echo 0)"; done
}

# One CPU figure: rounds of all its programs side by side. Programs are "name:kind:spec", kind clock
# (spec SCENARIO:LEFT, the build being kronavel or reference by name) or floor (spec the floor's
# options, comma-separated). Ratios are of each clock against the first floor, and against the
# others too.
inside=""
declare -A share
figure() {
  local title=$1
  shift
  local programs=("$@") n=$#
  echo
  echo "== $title: $rounds rounds of $seconds s; load average $(load_average) before"
  local header="round" p
  for p in "${programs[@]}"; do header+=$'\t'"${p%%:*}"; done
  local unit="% of a core"
  [ "$tool" = callgrind ] && unit="million instructions a second"
  echo "($unit)"
  declare -gA ratios=()
  local r
  for ((r = 0; r < rounds; ++r)); do
    local order=() i pids=() names=()
    for ((i = 0; i < n; ++i)); do order+=("${programs[$(((i + r) % n))]}"); done
    for p in "${order[@]}"; do
      IFS=: read -r name kind a b <<<"$p"
      case "$kind" in
        clock)
          local build_of=$kronavel
          [ "$name" = reference ] && build_of=$reference
          start_clock "$name" "$build_of" "$a" "$b"
          if [ -z "$inside" ]; then
            local w
            w=$(clock_window_of "$pid") && inside=$(xwininfo -id "$w" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w "x" h}')
          fi
          ;;
        floor)
          # shellcheck disable=SC2086
          run "$name" "$floor" "${inside:-289x266}" ${a//,/ }
          ;;
      esac
      pids+=("$pid") names+=("$name")
    done
    sleep "$settle"
    measure "${pids[@]}"
    for pid in "${pids[@]}"; do stop "$pid"; done
    local row="$((r + 1))"
    for p in "${programs[@]}"; do
      local name=${p%%:*} j
      for j in "${!names[@]}"; do
        if [ "${names[$j]}" = "$name" ]; then
          share[$name]=${used[$j]}
        fi
      done
      if [ "$tool" = callgrind ]; then row+=$'\t'"$(calc "sprintf(\"%.3f\", ${share[$name]} / $seconds / 1e6)")"
      else row+=$'\t'"$(calc "sprintf(\"%.3f\", ${share[$name]} / 1e7)")"; fi
    done
    if ((r == 0)); then echo "$header"; fi
    echo "$row"
    for p in "${programs[@]}"; do
      IFS=: read -r name kind _ <<<"$p"
      [ "$kind" = clock ] || continue
      local q
      for q in "${programs[@]}"; do
        IFS=: read -r fname fkind _ <<<"$q"
        [ "$fkind" = floor ] || [ "$name/$fname" = kronavel/reference ] || continue
        ratios["$name/$fname"]+=" $(calc "sprintf(\"%.3f\", ${share[$name]} / ${share[$fname]})")"
      done
    done
  done
  local key
  for key in $(printf '%s\n' "${!ratios[@]}" | sort); do
    # shellcheck disable=SC2086
    printf '%-34s median %s (rounds:%s)\n' "$key" "$(median ${ratios[$key]})" "${ratios[$key]}"
    # shellcheck disable=SC2086
    summary+=("$title: $key $(median ${ratios[$key]})")
  done
  echo "load average $(load_average) after"
}

summary=()
clocks() {
  local scenario=$1
  echo "kronavel:clock:$scenario:3000"
  [ -n "$reference" ] && echo "reference:clock:$scenario:16500"
  return 0
}

echo "Kronavel against its floors: $(machine); load average $load_before"
echo "kronavel: $kronavel${reference:+; reference: $reference}"

if wants idle; then
  mapfile -t progs < <(clocks idle)
  figure "idle, the clock alone" "${progs[@]}" "tight:floor:" "whole:floor:whole" "titled:floor:title"
fi
if wants windows; then
  mapfile -t progs < <(clocks windows)
  figure "idle, clock + options + calendar + age calculator" "${progs[@]}" "tight-agecalc:floor:agecalc"
fi
if wants stopwatch; then
  mapfile -t progs < <(clocks stopwatch)
  figure "the stopwatch running" "${progs[@]}" "tight-stopwatch:floor:stopwatch"
fi

if wants memory; then
  echo
  echo "== peak resident memory after ${KV_TABLE_MEMORY_SECONDS:-10} s (KiB), $rounds rounds; load average $(load_average) before"
  declare -A mem=()
  for ((r = 0; r < rounds; ++r)); do
    for scenario in idle six; do
      pids=() names=()
      start_clock kronavel "$kronavel" "$scenario" 3000
      pids+=("$pid") names+=("kronavel-$scenario")
      if [ -n "$reference" ]; then
        start_clock reference "$reference" "$scenario" 16500
        pids+=("$pid") names+=("reference-$scenario")
      fi
      run text-floor "$floor" "${inside:-289x266}" text
      pids+=("$pid") names+=("text-floor-$scenario")
      sleep "${KV_TABLE_MEMORY_SECONDS:-10}"
      for i in "${!pids[@]}"; do mem[${names[$i]}]+=" $(peak_kb "${pids[$i]}")"; done
      for p in "${pids[@]}"; do stop "$p"; done
      for n in kronavel reference; do
        [ -n "${mem[$n-$scenario]:-}" ] || continue
        k=$(echo "${mem[$n-$scenario]}" | awk '{print $NF}') f=$(echo "${mem[text-floor-$scenario]}" | awk '{print $NF}')
        mem[ratio-$n-$scenario]+=" $(calc "sprintf(\"%.3f\", $k / $f)")"
      done
    done
  done
  for key in $(printf '%s\n' "${!mem[@]}" | sort); do
    # shellcheck disable=SC2086
    printf '%-28s median %s (rounds:%s)\n' "$key" "$(median ${mem[$key]})" "${mem[$key]}"
  done
  for n in kronavel reference; do
    for scenario in idle six; do
      # shellcheck disable=SC2086
      [ -n "${mem[ratio-$n-$scenario]:-}" ] && summary+=("peak memory ($scenario): $n/text-floor $(median ${mem[ratio-$n-$scenario]})")
    done
  done
  echo "load average $(load_average) after"
fi

if wants title; then
  title_seconds=${KV_TABLE_TITLE_SECONDS:-60}
  echo
  echo "== the title after the wall-clock second, $title_seconds s; load average $(load_average) before"
  pids=() names=() probes=()
  start_clock kronavel "$kronavel" idle 3000
  pids+=("$pid") names+=(kronavel)
  if [ -n "$reference" ]; then
    start_clock reference "$reference" idle 16500
    pids+=("$pid") names+=(reference)
  fi
  sleep 3
  for i in "${!pids[@]}"; do
    w=$(clock_window_of "${pids[$i]}")
    "$probe" title "$w" "$title_seconds" >"$scratch/title-$i" &
    probes+=($!)
  done
  wait "${probes[@]}"
  for p in "${pids[@]}"; do stop "$p"; done
  printf '%-10s %8s %10s %8s %8s %8s\n' program seconds "median ms" "p90 ms" "p99 ms" "max ms"
  for i in "${!pids[@]}"; do
    read -r changes med p90 p99 max <"$scratch/title-$i"
    [ "$changes" -ge $((title_seconds - 2)) ] || { echo "FAIL: only $changes new seconds seen in $title_seconds s" >&2; exit 2; }
    printf '%-10s %8s %10s %8s %8s %8s\n' "${names[$i]}" "$changes" "$med" "$p90" "$p99" "$max"
    summary+=("title after the second: ${names[$i]} median $med ms, p99 $p99 ms")
  done
  echo "load average $(load_average) after"
fi

echo
echo "== summary ($tool; medians of the rounds' ratios)"
printf '%s\n' "${summary[@]}"
