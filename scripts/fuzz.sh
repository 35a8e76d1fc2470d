#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/) with clang and runs each for the given seconds
# (default 60) from its seed corpus fuzz/corpus/<target>/. New inputs go to a working corpus in
# the build folder, never into the seeds. A finding stops that target and names its reproducer:
# fix the fault, then add the reproducer to the seeds. QUILLON_FUZZ_SEED fixes libFuzzer's
# random seed, so a CI smoke run walks the same inputs every time.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh

seconds=${1:-60}
build_dir=${QUILLON_FUZZ_BUILD_DIR:-build-fuzz}
jobs=$(nproc 2>/dev/null || echo 2)

CXX=${QUILLON_FUZZ_CXX:-clang++-14} cmake -S . -B "$build_dir" -DQUILLON_FUZZ=ON >/dev/null
cmake --build "$build_dir" --target quillon_fuzzers -j "$jobs"

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
if [[ -z "${ASAN_SYMBOLIZER_PATH:-}" && -x /usr/lib/llvm-14/bin/llvm-symbolizer ]]; then
    export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
fi

passed=0
failed=0
for seeds in fuzz/corpus/*/; do
    target=$(basename "$seeds")
    work="$build_dir/fuzz-work/$target"
    mkdir -p "$work/corpus" "$work/findings"
    options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
             -artifact_prefix="$work/findings/")
    if [[ -n "${QUILLON_FUZZ_SEED:-}" ]]; then
        options+=(-seed="$QUILLON_FUZZ_SEED")
    fi
    if [[ -f "fuzz/$target.dict" ]]; then
        options+=(-dict="fuzz/$target.dict")
    fi
    if "$build_dir/fuzz/quillon_fuzz_$target" "${options[@]}" "$work/corpus" "$seeds" >"$work/log" 2>&1; then
        passed=$((passed + 1))
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
        echo "fuzz $target: no finding in ${seconds}s (${runs:-?} inputs)"
    else
        failed=$((failed + 1))
        tail -n 60 "$work/log"
        echo "fuzz $target: FINDING, reproducer in $work/findings/ (run it: $build_dir/fuzz/quillon_fuzz_$target <file>)"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
