#!/usr/bin/env bash
# Plays the autoplayed campaign for MINUTES simulated minutes (default 60, 1800 frames each)
# in one headless process under AddressSanitizer (build folder build-soak), and fails when:
#   - resident memory after the fifth minute grows past 5 % over its fifth-minute figure;
#   - the pools keep growing: copies alive after the fifth minute exceed the most of the
#     first five minutes by over 10 % (the campaign's later levels may need a few more);
#   - any warning or error line is logged, or a sanitizer reports anything.
# The memory curve (one line a minute) is kept in build-soak/soak/soak.log.
#   BUILD_DIR   sanitizer build folder (default: build-soak, made with the default compiler
#               when missing); CI passes its own sanitizer build for the ten-minute run.
# The hour is judged under gcc's AddressSanitizer: clang's keeps more freed memory resident
# as the later levels bring new allocation sizes (+12 % over the hour where gcc's shows
# under 5 % and a build without sanitizers under 3 %), which is its allocator, not the game.
set -euo pipefail
cd "$(dirname "$0")/.."

MINUTES=${1:-60}
BUILD_DIR=${BUILD_DIR:-build-soak}
if [ "$MINUTES" -lt 6 ]; then
  echo "soak: a soak needs at least 6 minutes (the first five settle in)" >&2
  exit 2
fi
if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
  werror=OFF
  if [ "${CI:-}" = "true" ]; then werror=ON; fi
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRASSWING_TESTS=ON \
    -DBRASSWING_WERROR=$werror -DBRASSWING_SANITIZE=ON -DBRASSWING_BENCH=OFF >/dev/null
fi
cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target brasswing_soak >/dev/null

out="$BUILD_DIR/soak"
rm -rf "$out"
mkdir -p "$out" && mkdir -m 700 "$out/data"
# A small quarantine: AddressSanitizer's own hold on freed memory would otherwise fill for
# most of the hour and read as growth.
status=0
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:quarantine_size_mb=16 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$BUILD_DIR/app/brasswing_soak" "$MINUTES" "$out/data" >"$out/soak.log" 2>"$out/soak.err" || status=$?

awk 'NR % 5 == 0 || NR == 1' "$out/soak.log"
failed=0
if [ "$status" -ne 0 ]; then
  echo "soak: the run ended with status $status (see $out/soak.err)"
  failed=1
fi
if grep -qE '^\[(warning|error)\]|ERROR: |runtime error' "$out/soak.err"; then
  echo "soak: warnings or errors were logged:"
  grep -E '^\[(warning|error)\]|ERROR: |runtime error' "$out/soak.err" | head -5
  failed=1
fi
python3 - "$MINUTES" "$out/soak.log" <<'JUDGE' || failed=1
import re
import sys

minutes, log = int(sys.argv[1]), sys.argv[2]
line = re.compile(r"^minute (\d+): rss (\d+) kB, pooled \d+ \((\d+) live\)")
samples = [tuple(map(int, m.groups())) for m in map(line.match, open(log)) if m]
if len(samples) < minutes:
    sys.exit(f"soak: only {len(samples)} of {minutes} minutes were run")
base = next(rss for minute, rss, _ in samples if minute == 5)
peak = max(rss for minute, rss, _ in samples if minute > 5)
early_live = max(live for minute, _, live in samples if minute <= 5)
late_live = max(live for minute, _, live in samples if minute > 5)
growth = 100.0 * (peak - base) / base
print(f"soak: {minutes} minutes; resident memory {base} kB at minute 5, at most {peak} kB after ({growth:+.1f} %); "
      f"pooled copies alive at most {early_live} in minutes 1-5, {late_live} after")
if growth > 5.0:
    sys.exit("soak: resident memory grew over 5 % after the fifth minute")
if late_live > early_live * 1.1:
    sys.exit("soak: the pools kept growing")
JUDGE
exit "$failed"
