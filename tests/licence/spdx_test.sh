#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tools/spdx.sh on a small checkout of every kind of file: the check names exactly the source files
# without the header; adding puts it first, or after a #! line so that scripts still run, keeps
# the rest and the file's mode, leaves other files alone, and a second run changes nothing.
#   spdx_test.sh SPDX_SH
set -euo pipefail
tool=$(realpath "$1")
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$tree"
mkdir -p sub build-test fuzz/corpus/number .ci
printf '#!/bin/sh\necho hi\n' >a.sh
printf '"""The module'"'"'s own words."""\nprint(1)\n' >b.py
printf 'int x;\n' >c.cpp
printf 'add_subdirectory(x)\n' >sub/CMakeLists.txt
printf '#!/usr/bin/env bash\necho run\n' >.ci/run
: >empty.cmake
printf '// SPDX-License-Identifier: GPL-3.0-or-later\n#pragma once\n' >headed.h
# Not source files, or not the project's own: left as they are.
printf '[Data]\nHinweis=x\n' >data
printf '# Notes\n' >notes.md
printf 'int y;\n' >build-test/generated.cpp
printf '#!not a script\n' >fuzz/corpus/number/n00
chmod 755 a.sh .ci/run
untouched() { md5sum data notes.md headed.h build-test/generated.cpp fuzz/corpus/number/n00; }
before=$(untouched)

status=0
listed=$("$tool" --check "$tree" 2>/dev/null) || status=$?
[ "$status" -eq 1 ] || fail "the check of files without the header ended with $status"
expected=$(printf '%s\n' .ci/run a.sh b.py c.cpp empty.cmake sub/CMakeLists.txt)
[ "$listed" = "$expected" ] || fail "the check listed: $listed"

"$tool" "$tree"
header() { printf '%s SPDX-FileCopyrightText: 2026 The Kronavel developers\n%s SPDX-License-Identifier: GPL-3.0-or-later\n' "$1" "$1"; }
# file | what it must hold now
cases=(
  "a.sh|$(printf '#!/bin/sh\n'; header '#'; printf 'echo hi')"
  ".ci/run|$(printf '#!/usr/bin/env bash\n'; header '#'; printf 'echo run')"
  "b.py|$(header '#'; printf '"""The module'"'"'s own words."""\nprint(1)')"
  "c.cpp|$(header '//'; printf 'int x;')"
  "sub/CMakeLists.txt|$(header '#'; printf 'add_subdirectory(x)')"
  "empty.cmake|$(header '#')"
)
for c in "${cases[@]}"; do
  file=${c%%|*}
  [ "$(cat "$file")" = "${c#*|}" ] || fail "$file became: $(cat -A "$file")"
done
{ [ "$(./a.sh)" = hi ] && [ "$(.ci/run)" = run ]; } || fail "the scripts no longer run as they did"
[ "$(python3 -c 'import b; print(b.__doc__)' | tail -n 1)" = "The module's own words." ] ||
  fail "the Python module lost its docstring"
[ "$(untouched)" = "$before" ] || fail "files that are no sources of the project changed"

sums=$(find . -type f -exec md5sum {} + | sort)
"$tool" "$tree"
[ "$(find . -type f -exec md5sum {} + | sort)" = "$sums" ] || fail "a second run changed files"
"$tool" --check "$tree" || fail "the check fails after the headers were added"
echo "ok"
