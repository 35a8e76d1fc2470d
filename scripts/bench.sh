#!/usr/bin/env bash
# Builds the benchmark programs and runs quillon_bench. Extra arguments go to Google Benchmark;
# build-bench/bench/ then also holds quillon_bench_memory, quillon_bench_combat and quillon_bench_render.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
cmake --build build-bench -j "$jobs" --target quillon_bench quillon_bench_memory quillon_bench_combat quillon_bench_render
exec ./build-bench/bench/quillon_bench "$@"
