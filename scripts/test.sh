#!/usr/bin/env bash
# Installs what is missing, configures, builds and runs every test through CTest.
# QUILLON_SANITIZE=1 builds and runs the suite with address and undefined-behaviour sanitizers
# (build type Sanitize: -O1 with line tables, no benchmarks); any finding fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
build_dir=${QUILLON_BUILD_DIR:-build}
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLON_SANITIZE=OFF)
if [[ "${QUILLON_SANITIZE:-0}" == 1 ]]; then
    build_dir=${QUILLON_BUILD_DIR:-build-sanitize}
    options=(-DCMAKE_BUILD_TYPE=Sanitize -DQUILLON_SANITIZE=ON -DQUILLON_BENCH=OFF)
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
fi

python3 tools/ecsgen/ecsgen.py --check
python3 tools/levelgen/levelgen.py --check

cmake -S . -B "$build_dir" "${options[@]}"
cmake --build "$build_dir" -j "$jobs"
export SDL_AUDIODRIVER=dummy
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
