#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The build scripts' guard of the checkout owner's folders, on a small script that builds the way
# run.sh and test.sh do: root in another user's checkout builds as that user; a build folder or a
# checkout that the user cannot write stops the script before it builds, with one line that names
# what cannot be written and the command that gives it back.
#   checkout_owner_test.sh CHECKOUT-OWNER.SH
set -euo pipefail
helper=$(realpath "$1")
[ "$(id -u)" -eq 0 ] || { echo "needs root to act as another user"; exit 77; }
user=nobody
id "$user" >/dev/null 2>&1 || { echo "no user $user"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A checkout of the given owner with the guard and a build script.
checkout() {
  co="$work/checkout-$1"
  mkdir -p "$co/tools"
  cp "$helper" "$co/tools/checkout-owner.sh"
  cat >"$co/build.sh" <<'SCRIPT'
#!/usr/bin/env bash
set -euo pipefail
cd "$(dirname "$0")"
. tools/checkout-owner.sh
build_as_owner ./build.sh "$@"
require_writable build
mkdir -p build
id -un >build/made-by
SCRIPT
  chmod 755 "$co/build.sh"
  chown -R "$2" "$co"
}

# A run as root or as the user: its status, and what it wrote to stderr in $err.
run_as() {
  local who=$1 status=0
  if [ "$who" = root ]; then "$co/build.sh" 2>"$work/err" || status=$?
  else runuser -u "$who" -- "$co/build.sh" 2>"$work/err" || status=$?
  fi
  err=$(cat "$work/err")
  return "$status"
}

# Root in the user's checkout: the build is the user's.
checkout a "$user"
run_as root || fail "root's run in $user's checkout failed: $err"
[ "$(cat "$co/build/made-by")" = "$user" ] || fail "root's run built as $(cat "$co/build/made-by")"
[ "$(stat -c %U "$co/build" "$co/build/made-by" | sort -u)" = "$user" ] || fail "the build is not $user's"

# Root in root's own checkout builds as root.
checkout b root
run_as root || fail "root's run in its own checkout failed: $err"
[ "$(cat "$co/build/made-by")" = root ] || fail "root's run in its own checkout built as $(cat "$co/build/made-by")"

# The command that gives a folder back: root, who started the first run, types it as it is; a user
# types it through sudo, or as root where there is no sudo.
if command -v sudo >/dev/null 2>&1; then by_user=("sudo " ""); else by_user=("" " as root"); fi
# Stops: who runs | what root made beforehand | the line that must name it
cases=(
  "root|build|cannot write $work/checkout-c/build (it belongs to root): run  chown -R $user: $work/checkout-c/build  and start again."
  "$user|build/CMakeCache.txt|cannot write $work/checkout-d/build/CMakeCache.txt (it belongs to root): run  ${by_user[0]}chown -R $user: $work/checkout-d/build ${by_user[1]} and start again."
  "$user|.|cannot write $work/checkout-e (it belongs to root), where build/ would be made: run  ${by_user[0]}chown $user: $work/checkout-e ${by_user[1]} and start again."
)
n=c
for c in "${cases[@]}"; do
  IFS='|' read -r who made line <<<"$c"
  checkout "$n" "$user"
  case $made in
    build) mkdir "$co/build" ;;
    build/CMakeCache.txt) mkdir "$co/build"; chown "$user" "$co/build"; touch "$co/build/CMakeCache.txt" ;;
    .) chown root "$co" ;;
  esac
  status=0
  run_as "$who" || status=$?
  [ "$status" -eq 1 ] || fail "the run as $who with $made made by root ended with $status: $err"
  [ "$(tail -n 1 <<<"$err")" = "$user $line" ] || fail "the run as $who with $made made by root said: $err"
  # Only the note that root hands over to the owner may come before it.
  [ "$(grep -vc '^Building as ' <<<"$err")" -eq 1 ] || fail "more than one line about $made: $err"
  [ ! -e "$co/build/made-by" ] || fail "the run as $who built although $made was not writable"
  n=$(echo "$n" | tr c-y d-z)
done
echo "ok"
