# Sourced by run.sh and the end-to-end tests: a virtual X display with a window manager.
# desktop_start sets DISPLAY and KV_DESKTOP_PIDS; desktop_stop ends them.

desktop_start() {
  local n
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    chmod 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
  fi
  for n in $(seq 90 140); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then break; fi
  done
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
  KV_DESKTOP_PIDS="$!"
  export DISPLAY=":$n"
  local i
  for i in $(seq 100); do
    xdpyinfo >/dev/null 2>&1 && break
    sleep 0.05
  done
  openbox >/dev/null 2>&1 &
  KV_DESKTOP_PIDS="$KV_DESKTOP_PIDS $!"
  for i in $(seq 100); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.05
  done
}

desktop_stop() {
  # shellcheck disable=SC2086
  kill $KV_DESKTOP_PIDS 2>/dev/null || true
  wait 2>/dev/null || true
}
