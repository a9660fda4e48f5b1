# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the sync test and by hand around the kill test: two syncthing instances on this
# machine, on loopback only (no discovery, no relays), keeping two folders in step as two machines
# of one user would. The lock and the temporary copies of Kronavel stay out of what they copy
# (the .stignore lines the README gives).
#   sync_pair_start DIR_A DIR_B WORK   starts both; sets SYNC_PAIR_PIDS
#   sync_pair_stop                     ends them

# The lines a settings folder's .stignore needs.
sync_pair_ignores() { printf '%s\n' '.kronavel.lock' '.Kronavel.ini.*' '.*.dat.*'; }

sync_pair_config() {
  local self=$1 other=$2 folder=$3 listen=$4 peer=$5 gui=$6
  cat <<XML
<configuration version="36">
    <folder id="kronavel" label="kronavel" path="$folder" type="sendreceive" rescanIntervalS="3600" fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="$self" introducedBy=""></device>
        <device id="$other" introducedBy=""></device>
        <minDiskFree unit="%">0</minDiskFree>
        <markerName>.stfolder</markerName>
    </folder>
    <device id="$self" name="self" compression="metadata" introducer="false"><address>dynamic</address></device>
    <device id="$other" name="peer" compression="metadata" introducer="false"><address>tcp://127.0.0.1:$peer</address></device>
    <gui enabled="true" tls="false"><address>127.0.0.1:$gui</address></gui>
    <options>
        <listenAddress>tcp://127.0.0.1:$listen</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <startBrowser>false</startBrowser>
        <urAccepted>-1</urAccepted>
        <crashReportingEnabled>false</crashReportingEnabled>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
XML
}

# Free TCP ports on the loopback, one a line.
sync_pair_ports() {
  python3 -c '
import socket
held = []
for _ in range(int(__import__("sys").argv[1])):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    held.append(s)
    print(s.getsockname()[1])
' "$1"
}

sync_pair_start() {
  local a=$1 b=$2 work=$3 id_a id_b side
  local -a ports
  mapfile -t ports < <(sync_pair_ports 4)
  for side in a b; do
    HOME="$work/st-$side" syncthing generate --home="$work/st-$side" --no-default-folder --skip-port-probing >/dev/null 2>&1
  done
  id_a=$(HOME="$work/st-a" syncthing serve --home="$work/st-a" --device-id)
  id_b=$(HOME="$work/st-b" syncthing serve --home="$work/st-b" --device-id)
  sync_pair_config "$id_a" "$id_b" "$a" "${ports[0]}" "${ports[1]}" "${ports[2]}" >"$work/st-a/config.xml"
  sync_pair_config "$id_b" "$id_a" "$b" "${ports[1]}" "${ports[0]}" "${ports[3]}" >"$work/st-b/config.xml"
  SYNC_PAIR_PIDS=""
  for side in a b; do
    local folder=$a
    [ "$side" = a ] || folder=$b
    mkdir -p "$folder/.stfolder"
    sync_pair_ignores >"$folder/.stignore"
    HOME="$work/st-$side" STNODEFAULTFOLDER=1 syncthing serve --home="$work/st-$side" --no-browser --no-restart \
      --no-upgrade --logfile="$work/st-$side.log" >/dev/null 2>&1 &
    SYNC_PAIR_PIDS="$SYNC_PAIR_PIDS $!"
  done
}

sync_pair_stop() {
  local p
  for p in ${SYNC_PAIR_PIDS:-}; do kill "$p" 2>/dev/null || true; done
  for p in ${SYNC_PAIR_PIDS:-}; do wait "$p" 2>/dev/null || true; done
  SYNC_PAIR_PIDS=""
}
