#!/usr/bin/env bash
# Builds and runs the benchmarks. Extra arguments go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench -j "$jobs" --target quillon_bench
exec ./build-bench/bench/quillon_bench "$@"
