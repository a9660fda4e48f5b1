#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks of the test command, over the project's own sources; each fails on a finding
# and names it.
#   tools/lint.sh format           every source formatted as .clang-format says (nothing changed)
#   tools/lint.sh tidy BUILD_DIR   clang-tidy's checks of .clang-tidy over the program's sources,
#                                  compiled as BUILD_DIR's compile database has them, on all cores
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# The program's folders, then what tests, measures and surrounds it; never a build folder.
mapfile -t program < <(tools/include-graph.py --folders)
others=(tests bench fuzz tools)

sources() {
  find "$@" \( -name '*.cpp' -o -name '*.h' \) -type f | sort
}

case "${1:-}" in
  format)
    # --Werror turns each place that would change into an error that names file and line.
    sources "${program[@]}" "${others[@]}" | xargs clang-format --dry-run --Werror
    ;;
  tidy)
    build=${2:?usage: $0 tidy BUILD_DIR}
    [ -f "$build/compile_commands.json" ] || { echo "$build/compile_commands.json is missing: configure $build first" >&2; exit 2; }
    folders=$(IFS='|'; echo "${program[*]}")
    # Every translation unit of the program's folders; diagnostics from their headers too.
    run-clang-tidy -quiet -p "$build" -j "$(nproc)" -header-filter="^$root/($folders)/" \
      "^$root/($folders)/.*\\.cpp\$" >"$build/clang-tidy.log" 2>&1 || {
      grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2
      echo "clang-tidy found the above; the whole output is in $build/clang-tidy.log" >&2
      exit 1
    }
    ;;
  *)
    echo "usage: $0 format | tidy BUILD_DIR" >&2
    exit 2
    ;;
esac
