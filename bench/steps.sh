#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What each change saved: builds the clock at each of the given commits (Release, one worktree,
# built again only where a commit changed something) and runs bench/table.sh on each commit against
# the one before it, so that every row of the output is one change's own effect.
#
# Usage: bench/steps.sh COMMIT...        (oldest first; the first is the base)
#   KV_TABLE_TOOL (callgrind by default here: instruction counts do not depend on what else the
#   machine does, so that the steps can be compared across a long run), KV_TABLE_ONLY ("idle
#   stopwatch" by default), KV_TABLE_ROUNDS and KV_TABLE_SECONDS are passed on to bench/table.sh.
# Prints one line per step: the commit, the figure and the ratio new/old (below 1 is a saving),
# and keeps each step's whole table in $KV_STEPS_LOGS (a temporary folder when unset). The clocks
# built are kept in $KV_STEPS_BINS when it is set, and not built again where one is there.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 2 ] || { echo "usage: bench/steps.sh BASE COMMIT..." >&2; exit 2; }
export KV_TABLE_TOOL=${KV_TABLE_TOOL:-callgrind}
export KV_TABLE_ONLY=${KV_TABLE_ONLY:-idle stopwatch}
logs=${KV_STEPS_LOGS:-$(mktemp -d)}
mkdir -p "$logs"
work=$(mktemp -d)
tree="$work/tree"
finish() {
  git -C "$repo" worktree remove --force "$tree" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

binaries=${KV_STEPS_BINS:-$work}
mkdir -p "$binaries"
git -C "$repo" worktree add -q --detach "$tree" "$1"
bins=()
for commit in "$@"; do
  bin="$binaries/kronavel-$commit"
  if [ ! -x "$bin" ]; then
    git -C "$tree" checkout -q --detach "$commit"
    cmake -S "$tree" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
    cmake --build "$work/build" -j"$(nproc)" --target kronavel >/dev/null
    cp "$work/build/kronavel" "$bin"
  fi
  bins+=("$bin")
done

commits=("$@")
for ((i = 1; i < ${#commits[@]}; ++i)); do
  log="$logs/${commits[$i]}.log"
  "$repo/bench/table.sh" "${bins[$i]}" "${bins[$((i - 1))]}" >"$log" 2>&1 || true
  subject=$(git -C "$repo" log -1 --format=%s "${commits[$i]}" | cut -c1-70)
  grep 'kronavel/reference' "$log" | grep -v median | sed "s|^|${commits[$i]} |" || echo "${commits[$i]} (no figure; see $log)"
  echo "    $subject"
done
echo "tables in $logs"
