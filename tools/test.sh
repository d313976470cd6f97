#!/usr/bin/env bash
# Builds and runs the whole test suite, after installing what the tests need
# (tools/install-deps.sh tests; "sanitize" too for the sanitizer run).
#   tools/test.sh              normal build in build/ (tests and benchmarks on)
#   tools/test.sh --sanitize   AddressSanitizer + UndefinedBehaviorSanitizer build in build-san/
# The normal run starts every GoogleTest case in a process of its own; the
# sanitizer run takes up to 16 cases of a program per process
# (tools/test-groups.py), since starting a sanitized program costs more than
# most cases.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=build
tests=build
groups=(main tests)
opts=(-DPX5_BUILD_TESTS=ON -DPX5_BUILD_BENCH=ON)
if [ "${1:-}" = "--sanitize" ]; then
    dir=build-san
    tests=build-san/test-groups
    groups+=(sanitize)
    opts=(-DPX5_BUILD_TESTS=ON -DPX5_SANITIZE=ON -DPX5_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
    export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
tools/install-deps.sh "${groups[@]}"
tools/build.sh "$dir" "${opts[@]}"
jobs=$(tools/jobs.sh)
if [ "$tests" != "$dir" ]; then
    tools/test-groups.py "$dir" "$tests"
fi
if ctest --test-dir "$tests" --output-on-failure --no-tests=error -j "$jobs"; then
    exit 0
fi
# LeakSanitizer's own tracer (the helper that stops the threads to scan them at
# exit) now and then crashes on a loaded machine, after every case of the
# process passed: the process fails without a finding. Only such failures are
# run again (up to three times); a failure with any other cause fails the run as it stands.
log="$tests/Testing/Temporary/LastTest.log"
if [ "$dir" = build-san ] && [ -f "$log" ] && grep -q "LeakSanitizer has encountered a fatal error" "$log"; then
    echo "LeakSanitizer's tracer failed in the run above; its failed tests run again"
    ctest --test-dir "$tests" --output-on-failure --no-tests=error -j "$jobs" --rerun-failed --repeat until-pass:3
else
    exit 1
fi
