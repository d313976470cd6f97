#!/usr/bin/env bash
# Configures and builds one build tree. Usage: tools/build.sh <dir> [cmake options...]
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
jobs=$(nproc 2>/dev/null || echo 2)
# PX5_WERROR=ON in the environment makes every warning an error (CI sets it).
cmake -S . -B "$dir" -G Ninja -DPX5_WERROR="${PX5_WERROR:-OFF}" "$@" >/dev/null
cmake --build "$dir" -j "$jobs"
