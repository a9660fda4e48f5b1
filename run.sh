#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Kronavel and starts the clock. Without a display it starts the
# clock on a virtual X display with a window manager, saves a screenshot and closes the clock as a
# user would.
set -euo pipefail
cd "$(dirname "$0")"
. tools/checkout-owner.sh
tools/install-deps.sh run
build_as_owner ./run.sh "$@"
require_writable build
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

# --help and --version need no display: the clock answers them on the terminal at once.
for arg in "$@"; do
  case "$arg" in --help | --version) exec build/kronavel "$@" ;; esac
done
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/kronavel "$@"
fi

echo "No display: starting the clock on a virtual one." >&2
. tools/desktop.sh
desktop_start
trap desktop_stop EXIT
build/kronavel "$@" &
clock=$!
# The shot is taken once the clock shows the time in its title, that is once it has ticked; the
# minute is only for a clock that never comes.
id=""
deadline=$(($(date +%s) + 60))
until [ "$(date +%s)" -ge "$deadline" ]; do
  id=$(xdotool search --onlyvisible --pid "$clock" 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && [[ "$(xdotool getwindowname "$id" 2>/dev/null)" =~ ^[0-9]{2}:[0-9]{2}:[0-9]{2} ]] && break
  sleep 0.1
done
shot="$PWD/build/kronavel-screenshot.png"
build/tools/kv-shot "$shot"
echo "Screenshot: $shot"
[ -n "${id:-}" ] && wmctrl -i -c "$id"
wait "$clock"
