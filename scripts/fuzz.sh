#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz/ for SECONDS (default 60) each, all at once
# (at most FUZZ_JOBS together, default the number of processors), seeded from the
# generated data set. Fails when any target reports a finding; its input is kept in
# build-fuzz/fuzz/findings/<target>/. The corpus each run grows is kept for the next
# in build-fuzz/fuzz/corpus/<target>/. FUZZ_RUNS, when set, also ends each target after
# that many executions.
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${FELMORA_BUILD_DIR:-$root/build}
fuzz_dir=${FELMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${1:-60}
shift || true
jobs=${FUZZ_JOBS:-$(nproc)}

# The ordinary build writes the data set the targets are seeded from.
bash "$root/scripts/build.sh" >/dev/null
CC=clang CXX=clang++ cmake -S "$root" -B "$fuzz_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFELMORA_FUZZ=ON \
  -DFELMORA_FUZZ_DATA="$build_dir/bin/duomenys" >/dev/null
cmake --build "$fuzz_dir" -j"$(nproc)" >/dev/null

work=$fuzz_dir/fuzz
# A small quarantine for freed memory: with the default one every allocation lands on
# fresh pages, and page faults then cost more than the readers themselves. Freed
# memory is still poisoned, and a use soon after the free still caught.
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=16}
run_one() {
  local name=$1 max_len=$2
  shift 2
  local seeds=$work/seeds/$name corpus=$work/corpus/$name findings=$work/findings/$name/
  rm -rf "$seeds" "$findings"
  mkdir -p "$seeds" "$corpus" "$findings"
  local pattern
  for pattern in "$@"; do
    # The patterns are globs: unquoted on purpose.
    # shellcheck disable=SC2086
    cp $pattern "$seeds/" 2>/dev/null || true
  done
  local options=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$findings")
  if [ "$max_len" -gt 0 ]; then options+=(-max_len="$max_len"); fi
  if [ -n "${FUZZ_RUNS:-}" ]; then options+=(-runs="$FUZZ_RUNS"); fi
  # A hung target is killed a minute after its budget; that counts as a finding too.
  timeout -s KILL $((seconds + 60)) "$work/${name}_fuzzer" "${options[@]}" "$corpus" "$seeds" \
    >"$work/$name.log" 2>&1
}

wanted=("$@")
selected() {
  [ ${#wanted[@]} -eq 0 ] && return 0
  local w
  for w in "${wanted[@]}"; do [ "$w" = "$1" ] && return 0; done
  return 1
}

declare -A pids
names=()
while read -r name max_len patterns; do
  [ -n "$name" ] || continue
  selected "$name" || continue
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
  # shellcheck disable=SC2086
  run_one "$name" "$max_len" $patterns &
  pids[$name]=$!
  names+=("$name")
done <"$fuzz_dir/fuzz_targets.txt"

failed=0
for name in "${names[@]}"; do
  status=0
  wait "${pids[$name]}" || status=$?
  executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$name.log" | tail -1)
  findings=$(find "$work/findings/$name" -type f | wc -l)
  printf '%-18s %12s executions  %s findings' "$name" "${executions:-?}" "$findings"
  if [ "$status" -ne 0 ] || [ "$findings" -ne 0 ]; then
    printf '  FAILED (exit %s), see %s\n' "$status" "$work/$name.log"
    failed=1
  else
    printf '\n'
  fi
done
exit $failed
