#!/usr/bin/env bash
# The settings folder as users set it up: a settings file made read-only stays byte for byte as it
# was after a whole run; the folder reached through a symbolic link or a relative KRONAVEL_HOME is
# the same folder, so a second copy ends at once; a relative KRONAVEL_HOME names a folder below
# the one the program was started in, where the data folder and the settings then are.
. "$(dirname "$0")/lib.sh"
binary=$1

desktop_start
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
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
[ "$(ls -A "$home")" = "$(printf 'Data\nKronavel.ini')" ] || fail "files beside the settings: $(ls -A "$home")"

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
close "$id" "$first"

# --- A relative KRONAVEL_HOME ----------------------------------------------------------------
mkdir "$work/start"
start "$work/start" "relative/home"
id=$(window_of "$pid")
data_made() { [ -d "$work/start/relative/home/Data" ]; }
wait_until "no data folder below the folder the clock was started in" data_made
close "$id" "$pid"
grep -q $'^Top=' "$work/start/relative/home/Kronavel.ini" || fail "no settings written below the start folder"
echo "ok"
