#!/usr/bin/env bash
# Builds the project under ThreadSanitizer in build-tsan/ and runs every test
# labelled "tsan". With arguments, only those targets are built (the labelled
# tests of other programs then cannot run).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-tsan -G Ninja -DPX5_TSAN=ON -DPX5_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
if (($#)); then
    cmake --build build-tsan -j "$(nproc 2>/dev/null || echo 2)" --target "$@"
else
    cmake --build build-tsan -j "$(nproc 2>/dev/null || echo 2)"
fi
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir build-tsan --output-on-failure -L tsan
