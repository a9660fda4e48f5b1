# Helpers of the end-to-end tests: a desktop of their own, windows found and measured through the
# window manager.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../tools/desktop.sh"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The visible top-level window of a process (waits up to 10 s).
window_of() {
  local pid=$1 id=""
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && break
    sleep 0.05
  done
  [ -n "$id" ] || fail "no window for process $pid"
  echo "$id"
}

# "left top width height" of a window's outer frame in pixels, once the window manager has
# framed it.
frame_of() {
  local id=$1 ext="" x y w h
  for _ in $(seq 100); do
    ext=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$ext" ] && break
    sleep 0.05
  done
  [ -n "$ext" ] || fail "window $id has no frame"
  IFS=, read -r fl fr ft fb <<<"$ext"
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

# Waits up to $2 seconds for a process to end; fails otherwise.
wait_for_exit() {
  local pid=$1 seconds=$2
  for _ in $(seq $((seconds * 20))); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null || true; return 0; }
    sleep 0.05
  done
  fail "process $pid still runs after $seconds s"
}

# Waits until a window's frame stands still (the window manager and the program settle).
settled_frame_of() {
  local id=$1 last="" now
  for _ in $(seq 40); do
    now=$(frame_of "$id")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
    sleep 0.1
  done
  echo "$last"
}
