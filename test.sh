#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the sources (include graph, format, and after the build
# clang-tidy), builds Kronavel with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer,
# every warning an error, and runs every test headless (window tests on Qt's offscreen platform,
# end-to-end tests under Xvfb). Arguments go to ctest; a run given any (a filter while working on
# something) leaves out clang-tidy, which takes minutes. Without arguments clang-tidy checks the
# sources changed since main, or with CI set (as CI runs it) every source.
set -euo pipefail
cd "$(dirname "$0")"
. tools/checkout-owner.sh
tools/install-deps.sh test
build_as_owner ./test.sh "$@"
require_writable build-test
# Every source file names its licence; tools/spdx.sh adds the header where it is missing.
tools/spdx.sh --check
# The folders include one another one way only, as docs/architecture.md draws them.
tools/include-graph.py --check docs/architecture.md >/dev/null
tools/lint.sh format
tools/lint.sh scripts
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_WERROR=ON -DKV_TESTS=ON -DKV_BENCH=ON >/dev/null
cmake --build build-test -j"$(nproc)"
if [ $# -eq 0 ]; then
  if [ -n "${CI:-}" ]; then tools/lint.sh tidy build-test; else tools/lint.sh tidy build-test --changed; fi
fi
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
# Leaks are reported, but for those inside the system's libraries.
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan-suppressions.txt:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# The tests run with homes of their own (tests/CMakeLists.txt): nothing in the real home may be
# new or changed after them (the compiler cache aside, which builds share).
real_home_marker=$(mktemp)
status=0
ctest --test-dir build-test --output-on-failure -j"$(nproc)" "$@" || status=$?
touched=$(find "$HOME/.config" "$HOME/.cache" "$HOME/.local" "$HOME/.dbus" -path '*/ccache' -prune -o \
  -newer "$real_home_marker" -print 2>/dev/null | head -n 20 || true)
rm -f "$real_home_marker"
if [ -n "$touched" ]; then
  echo "The tests wrote into the real home ($HOME):" >&2
  echo "$touched" >&2
  exit 1
fi
exit "$status"
