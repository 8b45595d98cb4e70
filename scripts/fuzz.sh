#!/usr/bin/env bash
# Builds the reader fuzzers with clang (build folder build-fuzz) and runs each for SECONDS
# (default 20) from its seed corpus (fuzz/corpus/<harness>) and what earlier runs found.
# The regression inputs (fuzz/regressions/<harness>) are replayed by the normal tests.
# Fails on any finding: a crash, a sanitizer report, an input that takes over a second, asks
# for more than 256 MB at once, or grows the process past 512 MB (a fuzzing process holds its
# corpus and the game's loaded assets besides: 100 to 250 MB over a long run). Findings are kept in build-fuzz/findings/<harness>/.
#   FUZZ_BUILD_DIR build folder (default build-fuzz); one configured already is used as it is
#   FUZZ_PARALLEL  harnesses run at once (default: the number of cores, at most 6)
#   FUZZ_ONLY      space-separated harness names to run instead of all of them
#   FUZZ_RUNS      stop each harness after this many inputs instead (SECONDS, when given,
#                  still caps it): the long run is FUZZ_RUNS=1000000
#   FUZZ_WORKERS   processes per harness (default 1), for the slow readers of a long run:
#                  they share the harness's corpus and their inputs add up to FUZZ_RUNS
set -euo pipefail
cd "$(dirname "$0")/.."

SECONDS_EACH=${1:-20}
[ -n "${FUZZ_RUNS:-}" ] && [ -z "${1:-}" ] && SECONDS_EACH=0
RUNS=${FUZZ_RUNS:--1}
WORKERS=${FUZZ_WORKERS:-1}
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
cores=$(nproc)
PARALLEL=${FUZZ_PARALLEL:-$((cores < 6 ? cores : 6))}

bash scripts/setup.sh

# A folder configured already keeps its options: CI fuzzes in its sanitizer test build,
# which is made with clang and the fuzzers' instrumentation for that.
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DBRASSWING_FUZZ=ON -DBRASSWING_TESTS=OFF -DBRASSWING_BENCH=OFF >/dev/null
fi
grep -q '^BRASSWING_FUZZ:BOOL=ON' "$BUILD_DIR/CMakeCache.txt" || {
  echo "fuzz: $BUILD_DIR is not configured with -DBRASSWING_FUZZ=ON" >&2
  exit 2
}
harnesses=(${FUZZ_ONLY:-$(sed -n '/^set(BRASSWING_FUZZ_HARNESSES/,/^)/p' fuzz/CMakeLists.txt | sed '1d;$d')})
cmake --build "$BUILD_DIR" -j"$cores" --target "${harnesses[@]/#/fuzz_}"

# One fuzzing process of a harness; its output goes to the log given.
fuzz_process() {
  local harness=$1 runs=$2 log=$3
  # A small quarantine keeps AddressSanitizer's own bookkeeping from counting against the
  # memory an input may make the reader use.
  ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=16 \
    "$BUILD_DIR/fuzz/fuzz_$harness" -max_total_time="$SECONDS_EACH" -runs="$runs" \
    -rss_limit_mb=512 -malloc_limit_mb=256 -timeout=1 -dict=fuzz/json.dict -artifact_prefix="$BUILD_DIR/findings/$harness/" \
    -print_final_stats=1 "$BUILD_DIR/corpus/$harness" "fuzz/corpus/$harness" >"$log" 2>&1
}

# One harness, in WORKERS processes that share its corpus folder (each picks up what the
# others add) and split its inputs. Its log goes to build-fuzz/logs/<harness>.log (one per
# process with several), its summary to stdout.
run_one() {
  local harness=$1
  local log="$BUILD_DIR/logs/$harness.log"
  mkdir -p "$BUILD_DIR/corpus/$harness" "$BUILD_DIR/findings/$harness" "$BUILD_DIR/logs"
  local share=$RUNS logs=("$log")
  if [ "$WORKERS" -gt 1 ]; then
    [ "$RUNS" -ge 0 ] && share=$(((RUNS + WORKERS - 1) / WORKERS))
    logs=()
    for worker in $(seq 1 "$WORKERS"); do logs+=("$BUILD_DIR/logs/$harness.$worker.log"); done
  fi
  local status=0 started=$SECONDS pids=()
  for worker_log in "${logs[@]}"; do
    fuzz_process "$harness" "$share" "$worker_log" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
  local runs=0 cov=0 ft=0 worker_runs
  for worker_log in "${logs[@]}"; do
    worker_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$worker_log" | tail -1)
    runs=$((runs + ${worker_runs:-0}))
    cov=$(grep -o 'cov: [0-9]*' "$worker_log" | tail -1 | cut -d' ' -f2 | sort -n - <(echo "$cov") | tail -1)
    ft=$(grep -o 'ft: [0-9]*' "$worker_log" | tail -1 | cut -d' ' -f2 | sort -n - <(echo "$ft") | tail -1)
  done
  local took=$((SECONDS - started))
  if [ "$status" -eq 0 ]; then
    printf '%-18s ok       runs %-10s cov %-6s ft %-6s %5s s\n' "$harness" "$runs" "$cov" "$ft" "$took"
  else
    printf '%-18s FINDING  (exit %s) see %s and %s\n' "$harness" "$status" "${logs[*]}" "$BUILD_DIR/findings/$harness/"
    return 1
  fi
}
export -f run_one fuzz_process
export BUILD_DIR SECONDS_EACH RUNS WORKERS

limit="${SECONDS_EACH} s each"
if [ "$RUNS" -ge 0 ]; then
  limit="$RUNS inputs each"
  if [ "$SECONDS_EACH" -gt 0 ]; then limit+=", at most ${SECONDS_EACH} s"; fi
fi
echo "fuzzing ${#harnesses[@]} harnesses for ${limit}, ${PARALLEL} at a time, ${WORKERS} process(es) each"
printf '%s\n' "${harnesses[@]}" | xargs -P "$PARALLEL" -I{} bash -c 'run_one "$1"' _ {}
