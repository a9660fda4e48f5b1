#!/usr/bin/env bash
# Installs what is missing, builds Kronavel and starts the clock. Without a display it starts the
# clock on a virtual X display with a window manager, saves a screenshot and closes the clock as a
# user would.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/kronavel "$@"
fi

echo "No display: starting the clock on a virtual one." >&2
. tools/desktop.sh
desktop_start
trap desktop_stop EXIT
build/kronavel "$@" &
clock=$!
for _ in $(seq 100); do
  id=$(xdotool search --onlyvisible --pid "$clock" 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
sleep 2
shot="$PWD/build/kronavel-screenshot.png"
build/tools/kv-shot "$shot"
echo "Screenshot: $shot"
[ -n "${id:-}" ] && wmctrl -i -c "$id"
wait "$clock"
