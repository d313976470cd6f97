#!/usr/bin/env bash
# Builds hapgen for the build machine (a cross build runs it to make the HAP
# images) in the given folder and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPX5_BUILD_TESTS=OFF \
    -DPX5_BUILD_BENCH=OFF >/dev/null
cmake --build "$dir" --target hapgen -j "$(tools/jobs.sh)" >/dev/null
echo "$PWD/$dir/bin/hapgen"
