#!/usr/bin/env bash
# Builds the reader fuzzers with clang (build folder build-fuzz) and runs each for SECONDS
# (default 20) from its seed corpus (fuzz/corpus/<harness>) and what earlier runs found.
# The regression inputs (fuzz/regressions/<harness>) are replayed by the normal tests.
# Fails on any finding: a crash, a sanitizer report, an input that takes over a second or
# makes the reader use more than 256 MB. Findings are kept in build-fuzz/findings/<harness>/.
#   FUZZ_PARALLEL  harnesses run at once (default: the number of cores, at most 6)
#   FUZZ_ONLY      space-separated harness names to run instead of all of them
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-20}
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
  local harness=$1 seconds=$2
  local work="$BUILD_DIR/corpus/$harness" findings="$BUILD_DIR/findings/$harness/"
  local log="$BUILD_DIR/logs/$harness.log"
  mkdir -p "$work" "$findings" "$BUILD_DIR/logs"
  local status=0
  # A small quarantine keeps AddressSanitizer's own bookkeeping from counting against the
  # 256 MB an input may make the reader use.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
    "$BUILD_DIR/fuzz/fuzz_$harness" -max_total_time="$seconds" -rss_limit_mb=256 -timeout=1 \
    -dict=fuzz/json.dict -artifact_prefix="$findings" -print_final_stats=1 \
    "$work" "fuzz/corpus/$harness" >"$log" 2>&1 || status=$?
  local runs cov ft
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  cov=$(grep -o 'cov: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  ft=$(grep -o 'ft: [0-9]*' "$log" | tail -1 | cut -d' ' -f2)
  if [ "$status" -eq 0 ]; then
    printf '%-18s ok       runs %-10s cov %-6s ft %s\n' "$harness" "${runs:-?}" "${cov:-?}" "${ft:-?}"
  else
    printf '%-18s FINDING  (exit %s) see %s and %s\n' "$harness" "$status" "$log" "$findings"
    return 1
  fi
}
export -f run_one
export BUILD_DIR

echo "fuzzing ${#harnesses[@]} harnesses for ${SECONDS_EACH} s each, ${PARALLEL} at a time"
printf '%s\n' "${harnesses[@]}" | xargs -P "$PARALLEL" -I{} bash -c 'run_one "$1" "$2"' _ {} "$SECONDS_EACH"
