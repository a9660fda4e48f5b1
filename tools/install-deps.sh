#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kronavel need, when missing.
# Usage: tools/install-deps.sh run|test|bench
set -euo pipefail

build=(g++ cmake make pkg-config qt6-base-dev qt6-qpa-plugins libasound2-dev fonts-dejavu-core fonts-liberation2)
desktop=(xvfb openbox xdotool wmctrl x11-utils)
# The tests: GoogleTest; libfaketime for a fixed moment; the checkers of the menu entry and the
# metainfo; time zones; a session bus with the accessibility bus and a client of it, to hear what a
# screen reader hears.
test=(libgtest-dev faketime desktop-file-utils appstream tzdata dbus at-spi2-core python3-gi gir1.2-atspi-2.0)
bench=(libbenchmark-dev x11-apps libxcb-damage0-dev)

case "${1:-run}" in
  run) wanted=("${build[@]}" "${desktop[@]}") ;;
  test) wanted=("${build[@]}" "${desktop[@]}" "${test[@]}") ;;
  bench) wanted=("${build[@]}" "${desktop[@]}" "${test[@]}" "${bench[@]}") ;;
  *) echo "usage: $0 run|test|bench" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}" >&2
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "These packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
