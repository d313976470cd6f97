#!/usr/bin/env bash
# Configures and builds one build tree.
#   tools/build.sh <dir> [cmake options...] [-- targets...]
# Without targets everything is built (tests and benchmarks included).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$1
shift
options=()
while (($#)) && [ "$1" != "--" ]; do
    options+=("$1")
    shift
done
[ "${1:-}" = "--" ] && shift
targets=("$@")
jobs=$(tools/jobs.sh)
# PX5_WERROR=ON in the environment makes every warning an error, and
# PX5_LINE_DEBUG_INFO=ON keeps only line tables as debug information (CI sets both).
cmake -S . -B "$dir" -G Ninja -DPX5_WERROR="${PX5_WERROR:-OFF}" \
    -DPX5_LINE_DEBUG_INFO="${PX5_LINE_DEBUG_INFO:-OFF}" "${options[@]}" >/dev/null
if ((${#targets[@]})); then
    cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
else
    cmake --build "$dir" -j "$jobs"
fi
