#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Kronavel developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the libFuzzer harnesses, each for a set time, and prints what each did: the inputs it ran,
# the code it covered (libFuzzer's "cov:" edges and "ft:" features) and the corpus it grew. An input
# that breaks a harness is kept in fuzz/corpus/<name>/, where ctest replays it on every build, and
# the script exits with 1.
#
# Usage: fuzz/run.sh [SECONDS [NAME...]]   default: 600 s each, every harness; KV_FUZZ_JOBS
# harnesses at a time (default: the number of cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true

need=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
[ ${#need[@]} -eq 0 ] || tools/install-deps.sh test
if [ ${#need[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get install -y --no-install-recommends "${need[@]}"
fi

build=${KV_FUZZ_BUILD_DIR:-build-fuzz}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKV_FUZZ=ON -DKV_TESTS=OFF >/dev/null
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  mapfile -t names < <(sed -n 's/^  \([a-z_]*\):.*Fuzz\.cpp$/\1/p' fuzz/CMakeLists.txt)
fi
cmake --build "$build" -j"$(nproc)" --target "${names[@]/#/kv_fuzz_}" >/dev/null

jobs=${KV_FUZZ_JOBS:-$(nproc)}
logs="$build/logs"
mkdir -p "$logs"
one() {
  local name=$1 work="$build/corpus/$1"
  mkdir -p "$work"
  # The stored corpus seeds the working one; what libFuzzer finds stays in the build folder.
  "$build/fuzz/kv_fuzz_$name" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="fuzz/corpus/$name/" -timeout=10 -rss_limit_mb=2048 >"$logs/$name.log" 2>&1
}
status=0
running=0
for name in "${names[@]}"; do
  one "$name" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n || status=1; running=$((running - 1)); fi
done
while [ "$running" -gt 0 ]; do wait -n || status=1; running=$((running - 1)); done

printf '%-10s %12s %10s %8s %8s %8s  %s\n' harness runs "runs/s" "cov" "ft" corpus result
for name in "${names[@]}"; do
  log="$logs/$name.log"
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  corp=$(sed -n 's/.* corp: \([0-9]*\).*/\1/p' <<<"$last")
  if grep -qE '^==[0-9]+==ERROR|broken:|deadly signal' "$log"; then result="FAILED, see $log"; status=1; else result=ok; fi
  printf '%-10s %12s %10s %8s %8s %8s  %s\n' "$name" "${runs:-?}" "${rate:-?}" "${cov:-?}" "${ft:-?}" "${corp:-?}" "$result"
done
exit "$status"
