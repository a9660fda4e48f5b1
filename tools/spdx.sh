#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# The licence header of every source file: C++ (.cpp, .h), CMake (CMakeLists.txt, .cmake), shell
# (.sh, and files without an ending that begin with #!) and Python (.py). The build folders and the
# fuzzers' corpora (data) are left out.
#
#   tools/spdx.sh [FOLDER]          adds the header where it is missing; a second run changes nothing
#   tools/spdx.sh --check [FOLDER]  lists the files without it and fails when there is one
#
# FOLDER is the checkout (by default the one this script is in). The header goes first, or right
# after a #! line, which must stay the first line for the script to run.
set -euo pipefail

check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
root=${1:-$(dirname "$0")/..}
cd "$root"

copyright="SPDX-FileCopyrightText: 2026 The Kronavel developers"
licence="SPDX-License-Identifier: GPL-3.0-or-later"

# The comment mark of a source file, or nothing for a file of another kind.
comment_of() {
  local name=${1##*/}
  case "$name" in
    *.cpp | *.h) echo "//" ;;
    CMakeLists.txt | *.cmake | *.sh | *.py) echo "#" ;;
    *.*) ;;
    *) if [ "$(head -c 2 "$1")" = "#!" ]; then echo "#"; fi ;;
  esac
}

has_header() { head -n 5 "$1" | grep -q "SPDX-License-Identifier:"; }

add_header() {
  local file=$1 mark=$2 tmp
  tmp=$(mktemp "$file.XXXXXX")
  awk -v a="$mark $copyright" -v b="$mark $licence" '
    NR == 1 && /^#!/ { print; print a; print b; next }
    NR == 1 { print a; print b }
    { print }
    END { if (NR == 0) { print a; print b } }' "$file" >"$tmp"
  chmod --reference="$file" "$tmp"
  mv "$tmp" "$file"
}

missing=0
while IFS= read -r -d '' file; do
  mark=$(comment_of "$file")
  [ -n "$mark" ] || continue
  has_header "$file" && continue
  if $check; then
    echo "${file#./}"
    missing=$((missing + 1))
  else
    add_header "$file" "$mark"
  fi
done < <(find . \( -path ./.git -o -path ./build -o -path './build-*' -o -path ./fuzz/corpus \) -prune -o -type f -print0 | sort -z)

if $check && [ "$missing" -gt 0 ]; then
  echo "$missing source files above have no licence header; tools/spdx.sh adds it." >&2
  exit 1
fi
exit 0
