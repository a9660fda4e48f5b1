# Helpers of the end-to-end tests: a desktop of their own, windows found and measured through the
# window manager.
#
# Every wait is for a condition, polled every 50 ms, and ends as soon as the condition holds. The
# deadline only says when to give up: it is long, so that a machine busy with other builds slows
# a test down but does not fail it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
. "$here/../../tools/desktop.sh"

# Seconds to wait for anything before giving up.
patience=${KV_E2E_PATIENCE:-60}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

now_ms() { date +%s%3N; }

# wait_until MESSAGE COMMAND...: runs the command until it succeeds; fails with the message when the
# patience runs out.
wait_until() {
  local message=$1 deadline
  shift
  deadline=$(($(now_ms) + patience * 1000))
  until "$@"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$message"
    sleep 0.05
  done
}

# The visible top-level window of a process.
visible_window_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1 | grep .; }
window_of() {
  wait_until "no window for process $1" visible_window_of "$1" >/dev/null
  visible_window_of "$1"
}

# Whether a window is a companion: a utility window (its title, when it has none of its own, is
# the program's name).
is_companion() { xprop -id "$1" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_UTILITY; }

# The clock window of a process: its shown window that is no companion.
clock_window_of() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    if ! is_companion "$w"; then echo "$w"; return 0; fi
  done
  return 1
}

frame_extents_of() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | grep .; }

# "left top width height" of a window's outer frame in pixels, once the window manager has
# framed it.
frame_of() {
  local id=$1 ext x y w h fl fr ft fb
  wait_until "window $id has no frame" frame_extents_of "$id" >/dev/null
  ext=$(frame_extents_of "$id")
  IFS=, read -r fl fr ft fb <<<"$ext"
  eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $NF} /Absolute upper-left Y/ {print "y=" $NF} /Width:/ {print "w=" $NF} /Height:/ {print "h=" $NF}')"
  echo "$((x - fl)) $((y - ft)) $((w + fl + fr)) $((h + ft + fb))"
}

frame_is() { [ "$(frame_of "$1")" = "$2" ]; }

# Waits until a window's frame is "left top width height".
expect_frame() {
  local id=$1 wanted=$2 what=$3 deadline
  deadline=$(($(now_ms) + patience * 1000))
  until frame_is "$id" "$wanted"; do
    [ "$(now_ms)" -lt "$deadline" ] || fail "$what: the frame is $(frame_of "$id"), not $wanted"
    sleep 0.05
  done
}

ended() { ! kill -0 "$1" 2>/dev/null; }

# Waits until a process has ended and reaps it.
wait_for_exit() {
  wait_until "process $1 still runs" ended "$1"
  wait "$1" 2>/dev/null || true
}

# The window manager's state of a window: Normal, Iconic or Withdrawn (nothing until it has one).
wm_state_of() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
wm_state_is() { [ "$(wm_state_of "$1")" = "$2" ]; }

# Whether a window is mapped on the screen.
is_viewable() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
