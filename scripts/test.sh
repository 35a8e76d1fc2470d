#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test through CTest.
# QUILLON_SANITIZE=1 builds and runs the suite with address and undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
build_dir=${QUILLON_BUILD_DIR:-build}
sanitize=OFF
if [[ "${QUILLON_SANITIZE:-0}" == 1 ]]; then
    sanitize=ON
    build_dir=${QUILLON_BUILD_DIR:-build-sanitize}
fi

python3 tools/ecsgen/ecsgen.py --check

cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE="$sanitize"
cmake --build "$build_dir" -j "$jobs"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
