#!/usr/bin/env bash
# Builds and runs the whole test suite.
#   tools/test.sh              normal build in build/
#   tools/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-san/
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
dir=build
opts=()
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-san
    opts=(-DPX5_SANITIZE=ON -DPX5_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/build.sh "$dir" "${opts[@]}"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
