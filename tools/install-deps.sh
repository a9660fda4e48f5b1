#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, running and testing Kronavel need, when missing, and
# for the tests the German locale de_DE.UTF-8.
# Usage: tools/install-deps.sh run|test|bench|package
set -euo pipefail

build=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins libasound2-dev libxcb1-dev fonts-dejavu-core fonts-liberation2)
desktop=(xvfb openbox xdotool wmctrl x11-utils)
# The tests: GoogleTest; the checkers of the menu entry and the metainfo; time zones and
# libfaketime for the clock changes; a German locale; a session bus with the accessibility bus and
# a client of it, to hear what a screen reader hears; a notification service of the tests' own on it;
# the session management library, for a session manager of the tests' own; man, to render the
# manual page as users read it; the format and static analysis checks of the sources and of the
# shell and Python scripts; the window managers the clock is tried under (kwin with its Breeze
# frames, i3, IceWM, xfwm4 with the settings service it reads), xrandr, which splits a virtual
# display into two monitors, a headless Wayland compositor with Qt's Wayland platform, and a sync
# tool, that keeps two settings folders in step as two machines would.
test=(libgtest-dev desktop-file-utils appstream tzdata faketime locales dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  python3-dbus libsm-dev man-db clang-format clang-tidy shellcheck pyflakes3
  kwin-x11 kwin-style-breeze i3-wm icewm xfwm4 xfconf x11-xserver-utils weston qt6-wayland syncthing)
# The benchmarks, which the test command runs briefly: Google Benchmark, xclock beside the clock,
# the X damage extension for counting repaints.
bench=(libbenchmark-dev x11-apps libxcb-damage0-dev)
# The Debian package: dpkg-shlibdeps (in dpkg-dev) names the libraries the program links and
# dpkg-buildflags the distribution's hardening flags, CPack looks at every file with file first;
# man, to read the package's manual page (a minimal Debian has none).
package=(dpkg-dev file man-db)

case "${1:-run}" in
  run) wanted=("${build[@]}" "${desktop[@]}") ;;
  test | bench) wanted=("${build[@]}" "${desktop[@]}" "${test[@]}" "${bench[@]}") ;;
  package) wanted=("${build[@]}" "${package[@]}") ;;
  *) echo "usage: $0 run|test|bench|package" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
need_locale=false
if [ "${1:-run}" != run ] && [ "${1:-run}" != package ] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  need_locale=true
fi
[ ${#missing[@]} -eq 0 ] && ! $need_locale && exit 0

# What makes the German locale, once the locales package is there.
make_locale="grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' >>/etc/locale.gen; locale-gen"

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  {
    echo "Kronavel needs Debian packages or settings that are not installed, and this user is neither"
    echo "root nor has sudo. Run this as root, then start again:"
    echo
    [ ${#missing[@]} -eq 0 ] || echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    ! $need_locale || echo "  sh -c \"$make_locale\""
  } >&2
  exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Kronavel needs these Debian packages; installing them (some minutes on a fresh machine):" >&2
  echo "  ${missing[*]}" >&2
  # apt shows its own progress: the download, then one line per package unpacked and set up.
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
if $need_locale; then
  echo "Making the locale de_DE.UTF-8 for the tests." >&2
  "${sudo[@]}" sh -c "$make_locale"
fi
