#!/usr/bin/env bash
# Installs what is missing, builds and runs the game. Extra arguments go to the game
# (see `quillon --help`).
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs" --target quillon
exec ./build/src/quillon "$@"
