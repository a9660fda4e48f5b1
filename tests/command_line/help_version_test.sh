#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# kronavel --help and --version print their text and end with 0 without starting the clock: they
# work without a display, and the settings folder is neither made nor locked. The first of the two
# counts, wherever it stands among the other arguments; a text that cannot be written is a failure.
#   help_version_test.sh KRONAVEL VERSION
set -euo pipefail
binary=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

mkdir -m 700 "$work/runtime"
# No display of any kind: a clock that started would end at once with an error, or, given a
# platform that needs none, run until the timeout.
run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KRONAVEL_HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 60 "$binary" "$@"
}

# arguments | the first line printed
cases=(
  "--version|Kronavel $version"
  "--help|Usage: kronavel [WinStart] [Qt options]"
  "WinStart --help|Usage: kronavel [WinStart] [Qt options]"
  "-style fusion --version|Kronavel $version"
  "--version --help|Kronavel $version"
  "--help --version|Usage: kronavel [WinStart] [Qt options]"
)
for c in "${cases[@]}"; do
  IFS='|' read -r args first <<<"$c"
  read -ra argv <<<"$args"
  status=0
  run "${argv[@]}" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "kronavel $args ended with $status: $(head -c 500 "$work/err")"
  [ "$(head -n 1 "$work/out")" = "$first" ] || fail "kronavel $args printed: $(head -n 3 "$work/out")"
  [ ! -s "$work/err" ] || fail "kronavel $args wrote to stderr: $(head -c 500 "$work/err")"
  [ ! -e "$work/home" ] || fail "kronavel $args made the settings folder: $(ls -A "$work/home")"
  [ -z "$(ls -A "$work/runtime")" ] || fail "kronavel $args left files in the runtime folder: $(ls -A "$work/runtime")"
done

# The help names what a user can pass and where to read on.
run --help >"$work/out"
for word in WinStart --version KRONAVEL_HOME "man kronavel"; do
  grep -qF -- "$word" "$work/out" || fail "the help does not mention $word"
done

# Without a display the clock says so in one line and ends with a failure, before it makes or
# locks anything in the settings folder: no display named, one that does not answer, a Wayland
# socket that is not there.
for env in "" "DISPLAY=:99999" "WAYLAND_DISPLAY=wayland-kv-none"; do
  status=0
  # shellcheck disable=SC2086  # an assignment or none
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM $env KRONAVEL_HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" \
    timeout 60 "$binary" >"$work/out" 2>"$work/err" || status=$?
  what="without a display (${env:-nothing set})"
  if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then fail "$what the clock ended with $status"; fi
  if [ "$(wc -l <"$work/err")" != 1 ] || ! grep -q '^kronavel: no display' "$work/err"; then
    fail "$what it said: $(head -c 500 "$work/err")"
  fi
  [ ! -e "$work/home" ] || fail "$what it made the settings folder: $(ls -A "$work/home")"
done

# Nowhere to write the text: a failure, not a success.
status=0
run --version >/dev/full 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "kronavel --version into a full disk ended with $status, not 1"
echo "ok"
