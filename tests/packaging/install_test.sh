#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a folder of its own and checks what a desktop finds there: the
# executable in bin/, a valid menu entry in the Utility and Clock categories whose icon exists in
# every size of the hicolor theme, AppStream metainfo that validates and launches the entry, a
# manual page that renders without a warning, and the copyright and changelog a Debian package
# carries.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null
[ -x "$prefix/bin/kronavel" ] || fail "no executable in bin/"
entry=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$entry"
grep -qx 'Name=Kronavel' "$entry" || fail "entry not named Kronavel"
grep -qx 'Categories=Utility;Clock;' "$entry" || fail "entry without its categories"
grep -q '^Comment\[de\]=.' "$entry" || fail "entry without a German comment"
icon=$(sed -n 's/^Icon=//p' "$entry")
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "no $size px icon"
  # The PNG's own header says its size: width and height, big-endian, at bytes 16 to 23.
  hex=$(od -An -tx1 -j16 -N8 "$png" | tr -d ' \n')
  [ "$((16#${hex:0:8})) $((16#${hex:8:8}))" = "$size $size" ] || fail "$png is not $size x $size"
done
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --no-net "$metainfo" >/dev/null
grep -q "<launchable type=\"desktop-id\">$(basename "$entry")</launchable>" "$metainfo" ||
  fail "the metainfo does not launch the menu entry"

manual="$prefix/share/man/man1/kronavel.1.gz"
[ -f "$manual" ] || fail "no manual page"
# Compressed without a time stamp, so that the package's bytes follow from its sources alone.
[ "$(od -An -tx1 -j4 -N4 "$manual" | tr -d ' \n')" = 00000000 ] || fail "the manual page's gzip carries a time stamp"
warnings=$(MANPAGER=cat MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$manual" 2>&1 >/dev/null) ||
  fail "the manual page does not render: $warnings"
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
MANPAGER=cat MANWIDTH=80 man -l "$manual" 2>/dev/null | grep -q '^NAME' || fail "the manual page has no NAME section"
doc="$prefix/share/doc/kronavel"
[ "$(head -n 1 "$doc/copyright")" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "the copyright file is not in the machine-readable format"
zcat "$doc/changelog.gz" | head -n 1 | grep -q '^kronavel (' || fail "no changelog of kronavel"
echo "installed layout ok"
