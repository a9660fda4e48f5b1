#!/usr/bin/env bash
# Proves the Debian package on a fresh Debian 12: builds kronavel_<version>_amd64.deb, unpacks a
# clean Debian 12 root (made once with debootstrap and kept as a tarball), installs the package
# there with apt, checks the menu entry and the icons, starts the clock the way the menu does (the
# entry's Exec line, as an ordinary user, on a virtual display of the host) and closes it again.
#
# Usage (as root): packaging/check-deb.sh
# Environment: KV_DEB_CACHE, the folder for the clean root's tarball (default build-pkg/).
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || { echo "Run as root: it builds a Debian root and chroots into it." >&2; exit 2; }

tools/install-deps.sh run
need=()
for p in debootstrap dpkg-dev desktop-file-utils appstream; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] || { apt-get update; apt-get install -y --no-install-recommends "${need[@]}"; }

build=build-pkg
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DKV_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target kronavel
(cd "$build" && rm -f kronavel_*.deb && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kronavel_*_amd64.deb)
echo "Package: $deb"
dpkg-deb -f "$deb" Depends

echo "Checking the files the package installs"
desktop-file-validate packaging/de.kronavel.Kronavel.desktop
appstreamcli validate --no-net packaging/de.kronavel.Kronavel.metainfo.xml

cache=${KV_DEB_CACHE:-$build}
tarball="$cache/debian12-minbase.tar"
if [ ! -s "$tarball" ]; then
  echo "Making a clean Debian 12 root (once)"
  seed=$(mktemp -d)
  debootstrap --variant=minbase bookworm "$seed" http://deb.debian.org/debian
  tar -C "$seed" -cf "$tarball" .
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

echo "Installing the package into the clean root"
cp "$deb" "$root/tmp/"
chroot "$root" apt-get update -qq
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
entry="$root/usr/share/applications/de.kronavel.Kronavel.desktop"
[ -f "$entry" ] || fail "no menu entry"
grep -qx 'Categories=Utility;Clock;' "$entry" || fail "menu entry without its categories"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  [ -f "$root/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png" ] || fail "no $size px icon"
done
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"

echo "Starting the clock from its menu entry as an ordinary user"
chroot "$root" useradd -m -s /bin/sh anna
desktop_start
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
chroot "$root" su - anna -c "DISPLAY=$DISPLAY XDG_RUNTIME_DIR=/tmp $exec_line" >"$root/tmp/clock.log" 2>&1 &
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
  [ -s "$ini" ] && break
  sleep 0.1
done
[ -s "$ini" ] || fail "closing the clock wrote no settings to ~/.config/kronavel/"
[ ! -e "$root/usr/bin/Kronavel.ini" ] || fail "settings were written beside the installed program"
echo "OK: installed, listed in the menu with its icon, started, closed; settings in ~/.config/kronavel/"
