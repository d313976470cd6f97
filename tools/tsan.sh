#!/usr/bin/env bash
# Builds the thread-safety tests under ThreadSanitizer in build-tsan/ and runs
# every test labelled "tsan". Targets to build: the arguments, or the default
# list below; a test program that labels its tests "tsan" belongs in that list.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh main tests
targets=("$@")
((${#targets[@]})) || targets=(framework_services_tests framework_logging_standin_tests instance_concurrency_tests
    dual_area_applet_tests trigger_concurrency_tests dual_line_applet_tests configuration_threads_tests
    single_line_applet_tests line_handler_tests single_area_applet_tests)
cmake -S . -B build-tsan -G Ninja -DPX5_TSAN=ON -DPX5_WERROR="${PX5_WERROR:-OFF}" \
    -DPX5_LINE_DEBUG_INFO="${PX5_LINE_DEBUG_INFO:-OFF}" -DPX5_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug >/dev/null
jobs=$(tools/jobs.sh)
cmake --build build-tsan -j "$jobs" --target "${targets[@]}"
export TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1
ctest --test-dir build-tsan --output-on-failure --no-tests=error -j "$jobs" -L tsan
