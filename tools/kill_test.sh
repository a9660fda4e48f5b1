#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Kills the real clock at random moments while it stores people, notes and settings, round after
# round, and checks after each round that nothing was lost or torn (tools/kill_check.py): every
# file whole and readable, the people list without a gap, each person's five birth fields from one
# and the same store, the other program's sections of the settings file all there, and the
# temporary copies that a killed write leaves gone once the next start holds the folder.
#
# The settings file is seeded with another program's sections (KV_KILL_SECTIONS of them, about 580
# bytes each; 12,000 by default, 7 MB), so that a save takes long enough for some kills to land
# inside one; more sections make that likelier and each round slower. Run by hand (it takes a
# while), not by CI:
#   tools/kill_test.sh [ROUNDS] [KRONAVEL]      (200 rounds; the clock of build/, built if missing)
# KV_KILL_KEEP=DIR keeps the settings folder there. KV_KILL_SYNC=1 has a sync tool copy the folder
# all the while (two syncthing instances, tools/sync-pair.sh) into a second one, which is checked
# as the first once the two are in step again after the last round. Exits 1 when a check failed.
set -uo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
. "$repo/tools/desktop.sh"
rounds=${1:-200}
binary=${2:-$repo/build/kronavel}
if [ ! -x "$binary" ]; then
  cmake -S "$repo" -B "$repo/build" -DKV_TESTS=OFF >/dev/null && cmake --build "$repo/build" --target kronavel >/dev/null || exit 2
fi
binary=$(realpath "$binary")
check="$repo/tools/kill_check.py"

work=$(mktemp -d)
home="$work/home"
mkdir -p "$home"
pid=""
finish() {
  [ -z "$pid" ] || kill -KILL "$pid" 2>/dev/null
  [ -z "${KV_KILL_SYNC:-}" ] || sync_pair_stop
  [ -z "${KV_KILL_KEEP:-}" ] || cp -a "$home" "$KV_KILL_KEEP"
  desktop_stop
  rm -rf "$work"
}
trap finish EXIT
desktop_start
unset KRONAVEL_HOME

# The clock with every companion open, people stored, and another program's sections.
imports=${KV_KILL_SECTIONS:-12000}
awk -v n="$imports" 'BEGIN {
  ORS = "\r\n"
  print "[Position]"; print "Top=1500"; print "Left=3000"; print "Height=4455"
  print "Options=1"; print "AgeCalc=1"; print "Kalender=1"
  for (i = 1; i <= n; ++i) {
    printf "[Import.%05d]\r\n", i
    for (k = 1; k <= 8; ++k) printf "Field%d=%s %d %s\r\n", k, "Wert eines anderen Programms", i * k, "..........................."
  }
}' >"$home/Kronavel.ini"

mirror="$work/mirror"
if [ -n "${KV_KILL_SYNC:-}" ]; then
  . "$repo/tools/sync-pair.sh"
  mkdir -p "$mirror"
  sync_pair_start "$home" "$mirror" "$work"
fi

now_ms() { date +%s%3N; }
# Waits for a condition, up to 30 s; false when it never came.
within() {
  local deadline=$(($(now_ms) + 30000))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
window_w() { window_of_width "$pid" "$1" 2>/dev/null; }
alive() { kill -0 "$pid" 2>/dev/null; }
click() { xdotool mousemove --window "$1" "$2" "$3" click 1 mousemove 0 0 2>/dev/null; }
# Replaces the text of the box at x, y of a window.
type_into() {
  click "$1" "$2" "$3"
  xdotool key --delay 15 ctrl+a 2>/dev/null
  xdotool type --delay 15 "$4" 2>/dev/null
}
leftovers() {
  find "$home" -maxdepth 2 \( -name '.Kronavel.ini.????????' -o -name '.*.dat.????????' \) | sort
}

# Stores a person in the age calculator window with the birth fields of round $2.
store_person() {
  local age=$1 r=$2 name=$3
  type_into "$age" 60 18 "$name"
  type_into "$age" 25 62 "$((r % 28 + 1))"
  type_into "$age" 66 62 "$((r % 12 + 1))"
  type_into "$age" 113 62 "$((1900 + r))"
  type_into "$age" 161 62 "$((r % 24))"
  type_into "$age" 201 62 "$((r % 60))"
  click "$age" 187 19
}

# One round's work; it stops as soon as the program is gone.
work_on() {
  local r=$1 options age calendar cell x y
  options=$(window_w 110) age=$(window_w 232) calendar=$(window_w 228) || return 0
  # A chime box.
  click "$options" $((56 + 14 * (RANDOM % 3))) 208
  # A new person, then one stored before with this round's fields.
  alive && store_person "$age" "$r" "$(printf 'K%04dz' "$r")"
  # A note on a day of the month shown (rows 1 to 3 of the grid always hold days).
  cell=$((7 + RANDOM % 21))
  x=$(((427 + 360 * (cell % 7)) / 15)) y=$(((1507 + 240 * (cell / 7)) / 15))
  alive && click "$calendar" "$x" "$y"
  if within calendar_focused "$calendar" && alive; then xdotool type --delay 15 "Notiz $r" 2>/dev/null; fi
  if ((r > 1)) && alive; then store_person "$age" "$r" "$(printf 'K%04dz' $((1 + RANDOM % (r - 1))))"; fi
}
# The calendar has the keyboard focus (or the program is gone: nothing to wait for).
calendar_focused() { ! alive || [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# A first round without a kill: how long a round's work takes, for the moments of the kills. Its
# person is K0000z.
KRONAVEL_HOME="$home" "$binary" >/dev/null 2>&1 &
pid=$!
within window_w 228 >/dev/null && within window_w 232 >/dev/null && within window_w 110 >/dev/null || exit 2
t0=$(now_ms)
work_on 0 2>/dev/null
span=$(($(now_ms) - t0))
for w in $(xdotool search --onlyvisible --pid "$pid"); do
  [[ "$(xprop -id "$w" _NET_WM_WINDOW_TYPE)" == *_NET_WM_WINDOW_TYPE_DIALOG* ]] || wmctrl -i -c "$w"
done
wait "$pid"
"$check" "$home" "$imports" | grep -q '^ok people=1 ' || { echo "the round without a kill stored no person" >&2; exit 2; }
echo "a round's work takes ${span} ms; the kills fall within the first $((span * 12 / 10)) ms of a round"

kills_kill=0 kills_term=0 failures=0 hit_writes=0 start=$(date +%s)
for ((round = 1; round <= rounds; ++round)); do
  KRONAVEL_HOME="$home" "$binary" >/dev/null 2>&1 &
  pid=$!
  if ! within window_w 228 >/dev/null || ! within window_w 232 >/dev/null || ! within window_w 110 >/dev/null; then
    echo "round $round: FAIL: the clock did not come up with its companions"
    failures=$((failures + 1))
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    continue
  fi
  # The start holds the folder: the leftovers of the round before are gone by now.
  for f in ${left_before:-}; do
    if [ -e "$f" ]; then
      echo "round $round: FAIL: $f is still there after the start"
      failures=$((failures + 1))
    fi
  done
  # A moment within the round's work: mostly SIGKILL, now and then SIGTERM.
  delay=$(awk -v r="$RANDOM" -v span="$span" 'BEGIN {printf "%.3f", r / 32768 * span * 1.2 / 1000}')
  signal=KILL
  ((RANDOM % 5 == 0)) && signal=TERM
  (sleep "$delay" && kill -"$signal" "$pid" 2>/dev/null) &
  killer=$!
  work_on "$round" 2>/dev/null
  wait "$pid" 2>/dev/null
  wait "$killer" 2>/dev/null
  if [ "$signal" = KILL ]; then kills_kill=$((kills_kill + 1)); else kills_term=$((kills_term + 1)); fi
  result=$("$check" "$home" "$imports")
  status=$?
  left_before=$(leftovers)
  [ -z "$left_before" ] || hit_writes=$((hit_writes + 1))
  echo "round $round: SIG$signal after ${delay}s: $result" | paste -sd' '
  if [ "$status" != 0 ]; then failures=$((failures + 1)); fi
  pid=""
done

if [ -n "${KV_KILL_SYNC:-}" ]; then
  # The copy the sync tool kept: in step again, whole, nothing lost, no conflict of its own.
  in_step() { cmp -s "$home/Kronavel.ini" "$mirror/Kronavel.ini" && diff -rq "$home/Data" "$mirror/Data" >/dev/null 2>&1; }
  synced=1
  deadline=$(($(now_ms) + 120000))
  until in_step; do
    [ "$(now_ms)" -lt "$deadline" ] || { synced=0; break; }
    sleep 0.2
  done
  [ "$synced" = 1 ] || { echo "FAIL: the copy did not come back in step with the folder"; failures=$((failures + 1)); }
  result=$("$check" "$mirror" "$imports")
  status=$?
  echo "the sync tool's copy: $result" | paste -sd' '
  [ "$status" = 0 ] || failures=$((failures + 1))
  conflicts=$(find "$home" "$mirror" -name '*sync-conflict*' -o -name '*Konflikt*' | wc -l)
  echo "conflict copies: $conflicts"
  [ "$conflicts" = 0 ] || failures=$((failures + 1))
fi

echo
echo "$rounds rounds in $(($(date +%s) - start)) s: $kills_kill SIGKILL, $kills_term SIGTERM;" \
  "$hit_writes kills inside a write (a temporary copy left), $failures failures"
[ "$failures" = 0 ]
