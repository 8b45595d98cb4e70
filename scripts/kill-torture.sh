#!/usr/bin/env bash
# Plays an autoplayed campaign on one data folder and SIGKILLs it at random moments, N times
# (default 50; rounds in which the level ends before its kill come on top); after every kill the store must hold a complete, readable document and
# progress must not have gone back (scripts/kill_torture.py says exactly what is checked).
#   BUILD_DIR   build folder with the game (default: build); the game is built if missing
#   KILL_SEED   seed of the kill moments (default 1)
set -euo pipefail
cd "$(dirname "$0")/.."

KILLS=${1:-50}
BUILD_DIR=${BUILD_DIR:-build}
game="$BUILD_DIR/app/brasswing"
if [ ! -x "$game" ]; then
  cmake --build "$BUILD_DIR" -j"${JOBS:-$(nproc)}" --target brasswing
fi
python3 scripts/kill_torture.py "$game" "$KILLS" --seed "${KILL_SEED:-1}"
