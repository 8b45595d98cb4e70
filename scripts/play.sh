#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it: in a window when a display is
# there (from its loading screen and menu), otherwise a headless run of a level that prints
# what happened. Extra arguments go to the game (see ./build/app/brasswing --help).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

BUILD_DIR=${BUILD_DIR:-build}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" --target brasswing

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec "$BUILD_DIR/app/brasswing" --headless "$@"
fi
# In the window the game starts as a player meets it: the loading screen, then the menu.
if [ $# -eq 0 ]; then
  exec "$BUILD_DIR/app/brasswing" --scene start
fi
exec "$BUILD_DIR/app/brasswing" "$@"
