#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
#   BUILD_DIR    build folder (default: build)
#   CMAKE_ARGS   extra configure arguments, e.g. "-DBRASSWING_SANITIZE=ON"
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD_DIR=${BUILD_DIR:-build}
JOBS=${JOBS:-$(nproc)}
werror=OFF
if [ "${CI:-}" = "true" ]; then werror=ON; fi
extra=(-DBRASSWING_WERROR=$werror)
# shellcheck disable=SC2206
extra+=(${CMAKE_ARGS:-})

cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRASSWING_TESTS=ON "${extra[@]}"
cmake --build "$BUILD_DIR" -j"$JOBS"
ctest --test-dir "$BUILD_DIR" --output-on-failure --no-tests=error -j"$JOBS" --timeout 600
