#!/usr/bin/env bash
# Bounded fuzzing of the framework's text-file readers (configuration files,
# LUT files, inspect.conf), the simulated board's HAP parser and the HAP
# generator's source reader with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer. Configures its own clang build in build-fuzz/,
# runs every target for PX5_FUZZ_SECONDS (default 60) seconds from the seed
# corpus in tests/fuzz/corpus/, and fails on any crash, leak, timeout or
# sanitizer report; the failing input is kept in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${PX5_FUZZ_SECONDS:-60}
jobs=${PX5_JOBS:-$(nproc 2>/dev/null || echo 2)}
dir=build-fuzz
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja \
    -DPX5_FUZZ=ON -DPX5_SANITIZE=ON -DPX5_BUILD_BENCH=OFF -DPX5_BOARDSIM=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
declare -A corpus=([fuzz_config_parser]=config [fuzz_lut_reader]=lut [fuzz_inspect_conf]=inspect
    [fuzz_hap_parser]=hap [fuzz_hapgen_source]=hapsrc)
targets=(fuzz_config_parser fuzz_lut_reader fuzz_inspect_conf fuzz_hap_parser fuzz_hapgen_source)
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"
artifacts="$PWD/$dir/artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    echo "fuzzing $target for ${seconds}s"
    (cd "$work" && "$OLDPWD/$dir/bin/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-" \
        "$work" "$OLDPWD/tests/fuzz/corpus/${corpus[$target]}")
    rm -rf "$work"
    trap - EXIT
done
