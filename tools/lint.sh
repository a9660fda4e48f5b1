#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The static checks of the test command, over the project's own sources; each fails on a finding
# and names it.
#   tools/lint.sh format           every source formatted as .clang-format says (nothing changed)
#   tools/lint.sh scripts          shellcheck over every shell script (.shellcheckrc), pyflakes
#                                  over every Python script
#   tools/lint.sh tidy BUILD_DIR [--changed]
#                                  clang-tidy's checks of .clang-tidy over the program's sources,
#                                  compiled as BUILD_DIR is configured, on all cores; with
#                                  --changed only over the sources changed since the branch left
#                                  main (committed or not) and those that include a changed header
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD

# The program's folders, then what tests, measures and surrounds it; never a build folder.
mapfile -t program < <(tools/include-graph.py --folders)
others=(tests bench fuzz tools)

sources() {
  find "$@" \( -name '*.cpp' -o -name '*.h' \) -type f | sort
}

# The project's files of one kind, from git where this is a checkout, else from the folders.
project_files() {
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard
  else
    find . -path './build*' -prune -o -type f -print | sed 's|^\./||'
  fi
}

# changed_sources: the program's .cpp files to check when only what changed since main counts,
# one a line; "all" when that cannot be told or a change concerns every file.
changed_sources() {
  local base
  if ! base=$(git merge-base HEAD main 2>/dev/null); then
    echo all
    return
  fi
  local changed
  changed=$({ git diff --name-only "$base" --; git ls-files --others --exclude-standard; } | sort -u)
  if grep -qxE '\.clang-tidy|CMakeLists\.txt' <<<"$changed"; then
    echo all
    return
  fi
  local folders
  folders=$(IFS='|'; echo "${program[*]}")
  local files headers
  files=$(grep -E "^($folders)/.*\\.cpp\$" <<<"$changed" || true)
  headers=$(grep -E "^($folders)/.*\\.h\$" <<<"$changed" || true)
  # What includes a changed header, directly or through other headers, is checked too.
  local seen="" more
  while [ -n "$headers" ]; do
    seen=$(printf '%s\n%s\n' "$seen" "$headers" | sed '/^$/d' | sort -u)
    more=$(grep -lF -f <(while read -r h; do echo "#include \"$h\""; done <<<"$headers") -r "${program[@]}" --include='*.h' --include='*.cpp' || true)
    files=$(printf '%s\n%s\n' "$files" "$(grep '\.cpp$' <<<"$more" || true)" | sed '/^$/d' | sort -u)
    headers=$(comm -13 <(echo "$seen") <(grep '\.h$' <<<"$more" | sort -u || true) | sed '/^$/d')
  done
  # Only files that are there (a deleted one has nothing to check).
  local f
  for f in $files; do [ -f "$f" ] && echo "$f"; done
}

case "${1:-}" in
  format)
    # --Werror turns each place that would change into an error that names file and line.
    sources "${program[@]}" "${others[@]}" | xargs clang-format --dry-run --Werror
    ;;
  scripts)
    # Every shell script: the ones named .sh, and those that name a shell in their first line.
    mapfile -t shells < <(project_files | while read -r f; do
      [ -f "$f" ] || continue
      case "$f" in
        *.sh) echo "$f" ;;
        *.py | *.cpp | *.h | *.md | *.png | *.wav | *.svg) ;;
        *) head -c 64 "$f" | head -n 1 | grep -qE '^#!.*\b(ba)?sh\b' && echo "$f" ;;
      esac
    done | sort -u)
    mapfile -t pythons < <(project_files | while read -r f; do
      [ -f "$f" ] || continue
      case "$f" in
        *.py) echo "$f" ;;
        *.sh | *.cpp | *.h | *.md | *.png | *.wav | *.svg) ;;
        *) head -c 64 "$f" | head -n 1 | grep -qE '^#!.*python' && echo "$f" ;;
      esac
    done | sort -u)
    status=0
    shellcheck -f gcc "${shells[@]}" || status=1
    pyflakes3 "${pythons[@]}" || status=1
    [ $status -eq 0 ] || { echo "the scripts' checks found the above" >&2; exit 1; }
    ;;
  tidy)
    build=${2:?usage: $0 tidy BUILD_DIR [--changed]}
    [ -f "$build/CMakeCache.txt" ] || { echo "$build is not configured: configure it first" >&2; exit 2; }
    folders=$(IFS='|'; echo "${program[*]}")
    if [ "${3:-}" = --changed ]; then
      mapfile -t chosen < <(changed_sources)
      if [ "${chosen[*]}" = all ]; then
        chosen=()
        echo "clang-tidy: over every source (no main to compare with, or a change that concerns all)" >&2
      elif [ ${#chosen[@]} -eq 0 ]; then
        echo "clang-tidy: no program source changed since main; nothing to check (CI=1 checks all)" >&2
        exit 0
      else
        echo "clang-tidy: over the ${#chosen[@]} sources changed since main or including a changed header (CI=1 checks all)" >&2
      fi
    else
      chosen=()
    fi
    # A unity build's compile database names the batches, not the sources: clang-tidy reads one
    # of its own, configured as the build is but one source at a time (no build needed).
    db="$build/tidy-db"
    options=()
    while IFS= read -r line; do options+=("-D$line"); done < <(grep -E '^(CMAKE_BUILD_TYPE:|CMAKE_CXX_COMPILER:|KV_[A-Z_]+:BOOL=)' "$build/CMakeCache.txt" | grep -v '^KV_UNITY:')
    cmake -S . -B "$db" "${options[@]}" -DKV_UNITY=OFF >"$build/tidy-db.log" 2>&1 ||
      { cat "$build/tidy-db.log" >&2; exit 2; }
    if [ ${#chosen[@]} -gt 0 ]; then
      # run-clang-tidy takes regular expressions: each path, its dots escaped.
      pattern="^$root/($(printf '%s\n' "${chosen[@]}" | sed 's/\./\\./g' | paste -sd'|'))\$"
    else
      pattern="^$root/($folders)/.*\\.cpp\$"
    fi
    # Every translation unit chosen; diagnostics from the program's headers too.
    run-clang-tidy -quiet -p "$db" -j "$(nproc)" -header-filter="^$root/($folders)/" \
      "$pattern" >"$build/clang-tidy.log" 2>&1 || {
      grep -E 'warning:|error:' "$build/clang-tidy.log" | sort -u >&2
      echo "clang-tidy found the above; the whole output is in $build/clang-tidy.log" >&2
      exit 1
    }
    ;;
  *)
    echo "usage: $0 format | scripts | tidy BUILD_DIR [--changed]" >&2
    exit 2
    ;;
esac
