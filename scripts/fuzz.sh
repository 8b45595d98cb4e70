#!/usr/bin/env bash
# Builds the reader fuzzers with clang (build folder build-fuzz) and runs each for SECONDS
# (default 20) from its seed corpus (fuzz/corpus/<harness>) and what earlier runs found.
# The regression inputs (fuzz/regressions/<harness>) are replayed by the normal tests.
# Fails on any finding: a crash, a sanitizer report, an input that takes over a second or
# makes the reader use more than 256 MB. Findings are kept in build-fuzz/findings/<harness>/.
#   FUZZ_PARALLEL  harnesses run at once (default: the number of cores, at most 6)
#   FUZZ_ONLY      space-separated harness names to run instead of all of them
#   FUZZ_RUNS      stop each harness after this many inputs instead (SECONDS, when given,
#                  still caps it): the long run is FUZZ_RUNS=1000000
#   FUZZ_WORKERS   processes per harness (libFuzzer's fork mode; default 1), for the slow
#                  readers of a long run; their inputs add up to FUZZ_RUNS
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-20}
[ -n "${FUZZ_RUNS:-}" ] && [ -z "${1:-}" ] && SECONDS_EACH=0
RUNS=${FUZZ_RUNS:--1}
WORKERS=${FUZZ_WORKERS:-1}
BUILD_DIR=build-fuzz
cores=$(nproc)
PARALLEL=${FUZZ_PARALLEL:-$((cores < 6 ? cores : 6))}

bash scripts/setup.sh

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DBRASSWING_FUZZ=ON -DBRASSWING_TESTS=OFF -DBRASSWING_BENCH=OFF >/dev/null
harnesses=(${FUZZ_ONLY:-$(sed -n '/^set(BRASSWING_FUZZ_HARNESSES/,/^)/p' fuzz/CMakeLists.txt | sed '1d;$d')})
cmake --build "$BUILD_DIR" -j"$cores" --target "${harnesses[@]/#/fuzz_}"

# One harness: its log goes to build-fuzz/logs/<harness>.log, its summary to stdout.
run_one() {
  local harness=$1
  local work="$BUILD_DIR/corpus/$harness" findings="$BUILD_DIR/findings/$harness/"
  local log="$BUILD_DIR/logs/$harness.log"
  mkdir -p "$work" "$findings" "$BUILD_DIR/logs"
  local mode=()
  # Fork mode would otherwise only count slow inputs and memory hogs, not stop on them.
  [ "$WORKERS" -gt 1 ] && mode=(-fork="$WORKERS" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0)
  local status=0 started=$SECONDS
  # A small quarantine keeps AddressSanitizer's own bookkeeping from counting against the
  # 256 MB an input may make the reader use.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
    "$BUILD_DIR/fuzz/fuzz_$harness" -max_total_time="$SECONDS_EACH" -runs="$RUNS" "${mode[@]}" \
    -rss_limit_mb=256 -timeout=1 -dict=fuzz/json.dict -artifact_prefix="$findings" -print_final_stats=1 \
    "$work" "fuzz/corpus/$harness" >"$log" 2>&1 || status=$?
  local runs cov ft
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  # Fork mode prints no final statistics; it says how many inputs its workers ran in all.
  [ -z "$runs" ] && runs=$(sed -n 's/^INFO: fuzzed for \([0-9]*\) iterations.*/\1/p' "$log" | tail -1)
  [ -z "$runs" ] && runs=$(grep -o '^#[0-9]*' "$log" | tail -1 | tr -d '#')
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  local took=$((SECONDS - started))
  if [ "$status" -eq 0 ]; then
    printf '%-18s ok       runs %-10s cov %-6s ft %-6s %5s s\n' "$harness" "${runs:-?}" "${cov:-?}" "${ft:-?}" "$took"
  else
    printf '%-18s FINDING  (exit %s) see %s and %s\n' "$harness" "$status" "$log" "$findings"
    return 1
  fi
}
export -f run_one
export BUILD_DIR SECONDS_EACH RUNS WORKERS

limit="${SECONDS_EACH} s each"
if [ "$RUNS" -ge 0 ]; then
  limit="$RUNS inputs each"
  if [ "$SECONDS_EACH" -gt 0 ]; then limit+=", at most ${SECONDS_EACH} s"; fi
fi
echo "fuzzing ${#harnesses[@]} harnesses for ${limit}, ${PARALLEL} at a time, ${WORKERS} process(es) each"
printf '%s\n' "${harnesses[@]}" | xargs -P "$PARALLEL" -I{} bash -c 'run_one "$1"' _ {}
