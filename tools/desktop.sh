# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by run.sh, the end-to-end tests and the benchmarks: a virtual X display with a window
# manager. desktop_start sets DISPLAY and KV_DESKTOP_PIDS; desktop_stop ends them.
# KV_WM names the window manager (openbox, the default; i3, kwin, icewm, xfwm4, fluxbox) and
# KV_SCREEN the display's size (1920x1080 by default).

desktop_start() {
  desktop_start_server
  desktop_launch_wm
  desktop_wait_wm
}

# The virtual display alone, without a window manager.
desktop_start_server() {
  KV_DESKTOP_RUNTIME=""
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    KV_DESKTOP_RUNTIME=$(mktemp -d)
    chmod 700 "$KV_DESKTOP_RUNTIME"
    export XDG_RUNTIME_DIR=$KV_DESKTOP_RUNTIME
  fi
  # The server picks a free display itself and writes its number when it is ready, so that two
  # desktops started at once never share one. Without -noreset it would reset whenever its first
  # client (the readiness probe) disconnects, and the window manager could lose its display.
  local numberfile deadline
  numberfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${KV_SCREEN:-1920x1080}x24" -nolisten tcp -noreset 3>"$numberfile" >/dev/null 2>&1 &
  KV_DESKTOP_PIDS="$!"
  # Each wait ends when its condition holds; the minute is only for a server that never comes.
  deadline=$(($(date +%s) + 60))
  until [ -s "$numberfile" ] || [ "$(date +%s)" -ge "$deadline" ]; do sleep 0.05; done
  DISPLAY=":$(head -n 1 "$numberfile")"
  export DISPLAY
  rm -f "$numberfile"
}

# The two halves of the window manager's start, for a caller that starts a program in between.
desktop_launch_wm() {
  case "${KV_WM:-openbox}" in
    openbox) openbox >/dev/null 2>&1 & ;;
    i3)
      # A configuration of its own: without one i3 asks the user to make one.
      KV_DESKTOP_I3_CONFIG=$(mktemp)
      printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' >"$KV_DESKTOP_I3_CONFIG"
      i3 -c "$KV_DESKTOP_I3_CONFIG" >/dev/null 2>&1 &
      ;;
    # Without compositing (no GL on a virtual display) and without the session bus, which a
    # desktop of the tests' own need not share with the user's; it decorates with Breeze.
    kwin) env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb KWIN_COMPOSE=N kwin_x11 >/dev/null 2>&1 & ;;
    icewm) icewm >/dev/null 2>&1 & ;;
    xfwm4)
      # It keeps its settings behind a session bus of its own; the bus goes with the desktop.
      local file bus
      file=$(mktemp)
      dbus-daemon --session --nofork --print-address=3 3>"$file" >/dev/null 2>&1 &
      KV_DESKTOP_PIDS="$KV_DESKTOP_PIDS $!"
      until [ -s "$file" ]; do sleep 0.05; done
      bus=$(head -n 1 "$file")
      rm -f "$file"
      DBUS_SESSION_BUS_ADDRESS=$bus xfwm4 --compositor=off >/dev/null 2>&1 &
      ;;
    fluxbox) fluxbox >/dev/null 2>&1 & ;;
    *) echo "unknown window manager: $KV_WM" >&2; return 1 ;;
  esac
  KV_DESKTOP_PIDS="$KV_DESKTOP_PIDS $!"
}

# The program of a window manager that KV_WM names.
desktop_wm_program() {
  case "${KV_WM:-openbox}" in
    kwin) echo kwin_x11 ;;
    *) echo "${KV_WM:-openbox}" ;;
  esac
}

# Waits until the window manager has announced itself on the display.
desktop_wait_wm() {
  local deadline=$(($(date +%s) + 60))
  until wmctrl -m >/dev/null 2>&1 || [ "$(date +%s)" -ge "$deadline" ]; do sleep 0.05; done
}

desktop_stop() {
  # shellcheck disable=SC2086
  kill ${KV_DESKTOP_PIDS:-} 2>/dev/null || true
  wait 2>/dev/null || true
  [ -n "${KV_DESKTOP_RUNTIME:-}" ] && rm -rf "$KV_DESKTOP_RUNTIME"
  [ -n "${KV_DESKTOP_I3_CONFIG:-}" ] && rm -f "$KV_DESKTOP_I3_CONFIG"
  return 0
}

# window_of_width PID WIDTH: a shown window of the process whose inside is WIDTH pixels wide (the
# companions have widths of their own: options 110, age calculator 232, calendar 228, chart 536).
window_of_width() {
  local w
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    [ "$(xwininfo -id "$w" | awk '/Width:/ {print $2}')" = "$2" ] && { echo "$w"; return 0; }
  done
  return 1
}
