#!/usr/bin/env bash
# Installs what is missing, builds Kronavel with AddressSanitizer and UndefinedBehaviorSanitizer and
# runs every test headless (window tests on Qt's offscreen platform, end-to-end tests under Xvfb).
set -euo pipefail
cd "$(dirname "$0")"
. tools/checkout-owner.sh
tools/install-deps.sh test
build_as_owner ./test.sh "$@"
require_writable build-test
# Every source file names its licence; tools/spdx.sh adds the header where it is missing.
tools/spdx.sh --check >/dev/null 2>&1 ||
  echo "warning: source files without their licence header; tools/spdx.sh --check lists them" >&2
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DKV_SANITIZE=ON -DKV_TESTS=ON >/dev/null
cmake --build build-test -j"$(nproc)"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir build-test --output-on-failure -j"$(nproc)" "$@"
