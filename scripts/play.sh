#!/usr/bin/env bash
# Installs what is missing, builds and plays. With a display the game opens its window; without
# one the autoplay bot plays six levels headless and prints a line per level (its store lives in
# build/autoplay-data, apart from the player's). Arguments go to the game instead
# (see `./scripts/play.sh --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target quillon
if [[ $# -gt 0 ]]; then
    exec ./build/src/quillon "$@"
fi
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec ./build/src/quillon
fi
echo "play.sh: no display; the bot plays six levels headless"
exec ./build/src/quillon --headless --autoplay --levels 6 --data-dir build/autoplay-data
