#!/usr/bin/env bash
# Installs the build into a folder of its own and checks what a desktop finds there: the
# executable in bin/, a valid menu entry in the Utility and Clock categories whose icon exists in
# every size of the hicolor theme, and AppStream metainfo that validates and launches the entry.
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
echo "installed layout ok"
