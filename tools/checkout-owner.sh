# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
#
# Sourced by run.sh and test.sh, in the checkout: the build folders stay the checkout owner's.
# Root (sudo ./run.sh) installs the packages and then builds as the owner; a build folder that the
# user cannot write (one that root made before) stops the script with one line that says what to do.

# build_as_owner COMMAND...: as root in a checkout that belongs to another user, runs the command
# as that user instead of going on, and ends with its status.
build_as_owner() {
  [ "$(id -u)" -eq 0 ] || return 0
  local owner
  owner=$(stat -c %u .)
  [ "$owner" -ne 0 ] || return 0
  if ! owner=$(id -nu "$owner" 2>/dev/null); then
    echo "$PWD belongs to user $(stat -c %u .), who has no account here: give it to one (chown -R) and start again." >&2
    exit 1
  fi
  echo "Building as $owner, who owns $PWD." >&2
  # Root started this: a command to give a folder back is for root to type, without sudo.
  export KV_STARTED_BY_ROOT=1
  exec runuser -u "$owner" -- "$@"
}

# give_back COMMAND: "run  COMMAND  and start again", the command as the one who started the
# script types it as root: root as it is, a user through sudo where there is one.
give_back() {
  if [ "$(id -u)" -eq 0 ] || [ -n "${KV_STARTED_BY_ROOT:-}" ]; then
    echo "run  $1  and start again."
  elif command -v sudo >/dev/null 2>&1; then
    echo "run  sudo $1  and start again."
  else
    echo "run  $1  as root and start again."
  fi
}

# require_writable FOLDER: stops with one line when this user cannot write the folder or something
# in it, or, while it is missing, the checkout that it would be made in.
require_writable() {
  local folder=$1 blocked me
  me=$(id -un)
  if [ -e "$folder" ]; then
    blocked=$(find "$folder" ! -type l ! -writable -print -quit 2>/dev/null || true)
    [ -n "$blocked" ] || return 0
    echo "$me cannot write $PWD/$blocked (it belongs to $(stat -c %U "$blocked")): $(give_back "chown -R $me: $PWD/$folder")" >&2
  else
    [ -w . ] && return 0
    echo "$me cannot write $PWD (it belongs to $(stat -c %U .)), where $folder/ would be made: $(give_back "chown $me: $PWD")" >&2
  fi
  exit 1
}
