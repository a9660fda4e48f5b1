#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck disable=SC2016  # dpkg-query's formats ('${Status}') and sed's scripts are literal
#
# Proves the Debian package on a fresh Debian 12, as a newcomer meets it: unpacks a clean Debian 12
# root (made once with debootstrap and kept as a tarball), which has neither cmake nor dpkg-dev,
# copies the checkout into it and types there the README's packaging section as it stands, as root.
# Then it checks what that gave: a package that names the libraries it links, that lintian passes,
# that installed a menu entry with its icons, the manual page and the version; the clock started the
# way the menu does (the entry's Exec line, as an ordinary user, on a virtual display of the host)
# and closed again, its settings in ~/.config/kronavel/; and apt remove and apt purge leaving
# nothing of the package on the system but the user's settings. Last, without dpkg-dev again,
# cpack must refuse to make a package.
#
# Usage (as root): packaging/check-deb.sh
# Environment: KV_DEB_CACHE, the folder for the clean root's tarball (default
# /var/cache/kronavel-check). It writes nothing into the checkout.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "Run as root: it builds a Debian root and chroots into it." >&2; exit 2; }

need=()
for p in debootstrap lintian xvfb openbox xdotool wmctrl x11-utils; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] || { apt-get update; apt-get install -y --no-install-recommends "${need[@]}"; }

fail() { echo "FAIL: $*" >&2; exit 1; }

cache=${KV_DEB_CACHE:-/var/cache/kronavel-check}
mkdir -p "$cache"
tarball="$cache/debian12-minbase.tar"
if [ ! -s "$tarball" ]; then
  echo "Making a clean Debian 12 root (once)"
  seed=$(mktemp -d)
  debootstrap --variant=minbase bookworm "$seed" http://deb.debian.org/debian
  tar -C "$seed" -cf "$tarball.part" .
  mv "$tarball.part" "$tarball"
  rm -rf "$seed"
fi

root=$(mktemp -d)
. tools/desktop.sh
cleanup() {
  set +e
  # Every process still running inside the root (the clock after a failure) ends first.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill "${p#/proc/}" 2>/dev/null
  done
  sleep 0.5
  for m in tmp/.X11-unix dev/pts dev proc; do umount -l "$root/$m" 2>/dev/null; done
  desktop_stop
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
tar -C "$root" -xf "$tarball"
chmod 755 "$root"  # the ordinary user must reach into it
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
in_root() { chroot "$root" env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 "$@"; }

for p in dpkg-dev cmake file sudo; do
  ! in_root dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    fail "the clean root already has $p, which a fresh Debian 12 lacks"
done

# The checkout as it is now, without its build folders, where root keeps its own files.
src=/root/kronavel
mkdir -p "$root$src"
tar --exclude=./.git --exclude='./build' --exclude='./build-*' -C . -cf - . | tar -C "$root$src" -xf -

# The README's packaging section, typed as it stands, as root: a fresh Debian 12 has no sudo.
steps=$(sed -n '/^## Installing it like any desktop program/,/^## /p' README.md | sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[ -n "$steps" ] || fail "no commands in the README's section \"Installing it like any desktop program\""
echo "Typing the README's packaging section in the clean root:"
echo "$steps"
# apt asks before it installs what was not named; the newcomer answers yes.
echo 'APT::Get::Assume-Yes "true";' >"$root/etc/apt/apt.conf.d/90kronavel-check-yes"
started=$(date +%s)
used_before=$(du -sxm "$root" | cut -f1)
in_root bash -euxo pipefail -c "cd $src
$steps"
echo "The section took $((($(date +%s) - started) / 60)) min and added $(($(du -sxm "$root" | cut -f1) - used_before)) MB" \
  "to the root, $(du -sm "$root$src/build-pkg" | cut -f1) MB of them in build-pkg/"

debs=("$root$src"/build-pkg/kronavel_*_amd64.deb)
{ [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ]; } || fail "the section made no single package: ${debs[*]}"
deb=${debs[0]}
echo "Package: ${deb#"$root"}"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
named=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")
for lib in libc6 libstdc++6 libasound2 libqt6core6 libqt6gui6 libqt6widgets6 libqt6dbus6 libxcb1 qt6-qpa-plugins; do
  grep -qxF "$lib" <<<"$named" || fail "the package does not depend on $lib"
done
[ "$(in_root dpkg-query -W -f='${Status}' kronavel)" = "install ok installed" ] || fail "the section did not install the package"

# The program was compiled and linked with the distribution's hardening flags, every source of it:
# the package's lintian override of the fortify tag rests on that.
for flag in -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wl,-z,relro -Wl,-z,now; do
  grep -qe "$flag" "$root$src/build-pkg/CMakeFiles/kronavel.dir/link.txt" "$root$src/build-pkg/compile_commands.json" ||
    fail "the package's program was built without $flag"
done
missing=$(grep '"command"' "$root$src/build-pkg/compile_commands.json" | grep -v -e '-D_FORTIFY_SOURCE=2' || true)
[ -z "$missing" ] || fail "sources compiled without fortify: $missing"
# Every tag lintian knows, down to the pedantic and the experimental ones: none may be an error or
# a warning, and none may say that the program lacks the distribution's hardening.
echo "lintian -EvIL +pedantic:"
status=0
said=$(lintian -EvIL +pedantic --fail-on error,warning "$deb" 2>&1) || status=$?
echo "$said"
[ "$status" -eq 0 ] || fail "lintian finds errors or warnings in the package"
! grep -E '^[A-Z]: .*hardening-' <<<"$said" || fail "lintian finds the program built without some of the distribution's hardening"

echo "Checking the installed files"
entry="$root/usr/share/applications/de.kronavel.Kronavel.desktop"
[ -f "$entry" ] || fail "no menu entry"
grep -qx 'Categories=Utility;Clock;' "$entry" || fail "menu entry without its categories"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no $size px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
version=$(dpkg-deb -f "$deb" Version)
[ "$(in_root kronavel --version | head -n 1)" = "Kronavel $version" ] || fail "kronavel --version does not say $version"
# man-db is no part of a minimal system: the section's first step brings it.
manual=$(in_root env LANG=C MANPAGER=cat MANWIDTH=100 man kronavel 2>&1) || fail "man kronavel: $manual"
grep -q 'kronavel - analog desktop clock' <<<"$manual" || fail "man kronavel shows no manual: $manual"
echo "man kronavel: $(grep -c . <<<"$manual") lines"

in_root useradd -m -s /bin/sh anna
# What the system holds, but for the places of users, logs and caches: compared before and after
# the package goes.
snapshot() {
  in_root find / -xdev \( -path /proc -o -path /dev -o -path /sys -o -path /run -o -path /tmp -o -path /home \
    -o -path /root -o -path /var/log -o -path /var/cache -o -path /var/lib/apt/lists \) -prune -o -print | sort
}
installed=$(snapshot)
files=$(in_root dpkg -L kronavel | sort)

echo "Starting the clock from its menu entry as an ordinary user"
desktop_start
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
chroot "$root" su - anna -c "DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/tmp $exec_line" >"$root/tmp/clock.log" 2>&1 &
clock=$!
id=""
for _ in $(seq 600); do
  id=$(xdotool search --onlyvisible --class Kronavel 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && break
  sleep 0.1
done
[ -n "$id" ] || { cat "$root/tmp/clock.log" >&2; fail "the clock did not show its window"; }
title=$(xdotool getwindowname "$id")
echo "The clock runs: \"$title\""
wmclass=$(xprop -id "$id" WM_CLASS | sed 's/.*", "//; s/"$//')
[ "$wmclass" = "$(sed -n 's/^StartupWMClass=//p' "$entry")" ] || fail "window class $wmclass does not match the entry"
wmctrl -i -c "$id"
ini="$root/home/anna/.config/kronavel/Kronavel.ini"
for _ in $(seq 300); do
  kill -0 "$clock" 2>/dev/null || break
  sleep 0.1
done
! kill -0 "$clock" 2>/dev/null || fail "the clock did not end when its window was closed"
[ -s "$ini" ] || fail "closing the clock wrote no settings to ~/.config/kronavel/"
[ ! -e "$root/usr/bin/Kronavel.ini" ] || fail "settings were written beside the installed program"
echo "Closed; the settings are in ~/.config/kronavel/"

# gone HOW: removes the package with apt-get HOW; then nothing of it may be left, and nothing new
# outside the users' folders.
gone() {
  in_root env DEBIAN_FRONTEND=noninteractive apt-get "$1" -y -q kronavel >/dev/null
  local status left new
  status=$(in_root dpkg-query -W -f='${db:Status-Status}' kronavel 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] || fail "after apt $1 dpkg still knows the package as $status"
  # What the package held and is still there: only folders that other packages hold too.
  left=$(comm -12 <(echo "$files") <(snapshot) | while read -r path; do
    [ -d "$root$path" ] && in_root dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
  done)
  [ -z "$left" ] || fail "after apt $1 these remain: $left"
  new=$(comm -13 <(echo "$installed") <(snapshot))
  [ -z "$new" ] || fail "after apt $1 these are new: $new"
  [ -s "$ini" ] || fail "apt $1 took the user's settings"
  echo "apt $1: nothing of the package is left; ~/.config/kronavel/ stays"
}
gone remove
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${deb#"$root"}" >/dev/null
gone purge

# Without dpkg-shlibdeps cpack stops, saying what to install, rather than make a package that
# names none of the libraries it links.
in_root env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q dpkg-dev >/dev/null
mv "$deb" "$deb.kept"
status=0
said=$(in_root bash -c "cd $src/build-pkg && cpack -G DEB" 2>&1) || status=$?
[ "$status" -ne 0 ] || fail "cpack without dpkg-dev made a package: $said"
grep -q 'tools/install-deps.sh package' <<<"$said" || fail "cpack without dpkg-dev did not say what to install: $said"
[ ! -e "$deb" ] || fail "cpack without dpkg-dev left a package"
echo "cpack without dpkg-dev stops: $(grep -m 1 'dpkg-shlibdeps' <<<"$said")"
echo "OK: built as the README says from a root without dpkg-dev; lintian clean; installed, listed in the menu"
echo "with its icons, its manual and its version; started, closed, settings in ~/.config/kronavel/; removed"
echo "and purged without a trace; no package without dpkg-dev"
