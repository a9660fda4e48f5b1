#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The settings folder as users set it up: a settings file made read-only stays byte for byte as it
# was after a whole run; the folder reached through a symbolic link, a relative KRONAVEL_HOME or a
# bind mount is the same folder, so a second copy ends at once; a relative KRONAVEL_HOME names a
# folder below the one the program was started in, where the data folder and the settings then
# are; the temporary copies a killed write leaves go at the next start, and not before it holds
# the folder; root running in another user's folder leaves the user's files the user's.
. "$(dirname "$0")/lib.sh"
binary=$1

desktop_start
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  umount "$work/mounted" 2>/dev/null || true
  desktop_stop
  chmod -R u+w "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts the clock with a KRONAVEL_HOME in a working folder; sets $pid.
start() {
  local folder=$1 home=$2
  (cd "$folder" && KRONAVEL_HOME="$home" exec "$binary") &
  pid=$!
  pids+=("$pid")
}

close() {
  wmctrl -i -c "$1"
  wait_for_exit "$2"
}

# --- A read-only settings file ---------------------------------------------------------------
home="$work/readonly"
mkdir "$home"
printf '%s\r\n' "[Sound]" "Sekunden=0" "Minuten=1" "Stunden=0" "[Position]" "Top=1500" "Left=6000" \
  "Height=4455" >"$home/Kronavel.ini"
chmod 0444 "$home/Kronavel.ini"
cp -p "$home/Kronavel.ini" "$work/readonly.before"
start / "$home"
id=$(window_of "$pid")
expect_frame "$id" "400 100 297 297" "the read-only settings"
close "$id" "$pid"
cmp "$home/Kronavel.ini" "$work/readonly.before" || fail "the read-only settings file was changed"
[ "$(stat -c %a "$home/Kronavel.ini")" = 444 ] || fail "the read-only settings file lost its mode"
[ "$(LC_ALL=C ls -A "$home")" = "$(printf '.kronavel.lock\nData\nKronavel.ini')" ] || fail "files beside the settings: $(ls -A "$home")"

# --- One folder, three ways to it ------------------------------------------------------------
home="$work/home"
mkdir "$home"
ln -s "$home" "$work/link"
start / "$home"
first=$pid
id=$(window_of "$first")
for way in "/ $work/link" "/ $work/link/" "$work home" "$work/link ." "$work ./link/../home"; do
  read -r folder path <<<"$way"
  start "$folder" "$path"
  wait_for_exit "$pid"
  [ "$(xdotool search --pid "$pid" 2>/dev/null | wc -l)" = 0 ] || fail "a second copy through $path showed a window"
done
# Mounted at a second place (where the machine lets the test mount), it is still the same folder.
mkdir "$work/mounted"
if mount --bind "$home" "$work/mounted" 2>/dev/null; then
  start / "$work/mounted"
  wait_for_exit "$pid"
  [ "$(xdotool search --pid "$pid" 2>/dev/null | wc -l)" = 0 ] || fail "a second copy through a bind mount showed a window"
  second_way="$work/mounted"
else
  echo "note: no bind mount here, that way is not tried"
  second_way="$work/link"
fi

# --- Leftovers of writes cut short ----------------------------------------------------------
# Made while the first copy runs: a second copy, which does not hold the folder, leaves them.
leftovers=("$home/.Kronavel.ini.Ab3dEf7h" "$home/Data/.05-03-2026.dat.Zz9yY8xX")
for f in "${leftovers[@]}"; do echo "half" >"$f"; done
start / "$second_way"
wait_for_exit "$pid"
for f in "${leftovers[@]}"; do [ -e "$f" ] || fail "a copy that did not hold the folder removed $f"; done
close "$id" "$first"
start / "$home"
id=$(window_of "$pid")
leftovers_gone() { for f in "${leftovers[@]}"; do [ ! -e "$f" ] || return 1; done; }
wait_until "the leftovers stayed after a start: $(ls -A "$home" "$home/Data")" leftovers_gone
close "$id" "$pid"
[ "$second_way" = "$work/link" ] || umount "$work/mounted"

# --- Root in another user's folder ----------------------------------------------------------
if [ "$(id -u)" = 0 ]; then
  home="$work/theirs"
  mkdir -p "$home/Data"
  printf '%s\r\n' "[Position]" "Kalender=1" "[Sound]" "Sekunden=1" >"$home/Kronavel.ini"
  chown -R nobody:nogroup "$home"
  start / "$home"
  clock_and_calendar "$pid"
  # A note on a day of the calendar (its cell 17) makes a day file.
  xdotool mousemove --window "$calendar" 100 132 click 1 mousemove 0 0
  has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$calendar" ]; }
  wait_until "the calendar did not take the keyboard focus" has_focus
  xdotool type --delay 30 "Termin"
  day_file() { compgen -G "$home/Data/*.dat"; }
  wait_until "no day file" day_file >/dev/null
  close "$clock" "$pid"
  grep -q '^Top=' "$home/Kronavel.ini" || fail "no settings written into the other user's folder"
  for f in "$home/Kronavel.ini" "$(day_file)" "$home/.kronavel.lock"; do
    [ "$(stat -c %U:%G "$f")" = nobody:nogroup ] || fail "$f belongs to $(stat -c %U:%G "$f")"
  done
fi

# --- A relative KRONAVEL_HOME ----------------------------------------------------------------
mkdir "$work/start"
start "$work/start" "relative/home"
id=$(window_of "$pid")
data_made() { [ -d "$work/start/relative/home/Data" ]; }
wait_until "no data folder below the folder the clock was started in" data_made
close "$id" "$pid"
grep -q $'^Top=' "$work/start/relative/home/Kronavel.ini" || fail "no settings written below the start folder"
echo "ok"
