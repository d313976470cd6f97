#!/usr/bin/env bash
# Bounded fuzzing with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer. Configures its own clang build in build-fuzz/,
# builds every target of the list below and runs them side by side, one per
# core (PX5_JOBS), each for PX5_FUZZ_SECONDS seconds from its seed corpus in
# tests/fuzz/corpus/<dir>/. Fails on any crash, leak, timeout or
# sanitizer report; the failing input is kept in build-fuzz/artifacts/ and each
# target's output in build-fuzz/fuzz-logs/. Ends with a line per target giving
# its executions per second and coverage (libFuzzer's final figures).
#
# By default the fuzzing itself takes PX5_FUZZ_BUDGET (100) seconds of wall
# time whatever the number of targets and cores: the targets run in rounds of
# PX5_JOBS, and each gets the budget divided by the number of rounds (at least
# 10 s). With 2 cores and eight targets that is four rounds of 25 s, and the
# whole stage, build included, stays near three minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh main tests fuzz

# target=seed corpus folder under tests/fuzz/corpus; a new target adds a line.
fuzz_targets=(
    fuzz_config_parser=config
    fuzz_config_load=load
    fuzz_lut_reader=lut
    fuzz_inspect_conf=inspect
    fuzz_xml_writer=xml
    fuzz_px5ctl_script=px5ctl
    fuzz_hap_parser=hap
    fuzz_hapgen_source=hapsrc
)

jobs=$(tools/jobs.sh)
rounds=$(((${#fuzz_targets[@]} + jobs - 1) / jobs))
seconds=${PX5_FUZZ_SECONDS:-$((${PX5_FUZZ_BUDGET:-100} / rounds))}
((seconds >= 10)) || seconds=10
dir=build-fuzz
root=$PWD
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja \
    -DPX5_FUZZ=ON -DPX5_SANITIZE=ON -DPX5_BUILD_BENCH=OFF -DPX5_BOARDSIM=OFF \
    -DPX5_LINE_DEBUG_INFO="${PX5_LINE_DEBUG_INFO:-OFF}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
targets=("${fuzz_targets[@]%%=*}")
cmake --build "$dir" -j "$jobs" --target "${targets[@]}"

artifacts="$root/$dir/artifacts"
logs="$root/$dir/fuzz-logs"
mkdir -p "$artifacts"
rm -rf "$logs"
mkdir -p "$logs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Runs one target in a scratch folder that also takes the units it finds;
# its exit status goes to <target>.rc beside its log.
fuzz_one() {
    local target=$1 corpus=$2 work status=0
    work=$(mktemp -d)
    (cd "$work" && "$root/$dir/bin/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$artifacts/$target-" \
        "$work" "$root/tests/fuzz/corpus/$corpus") >"$logs/$target.log" 2>&1 || status=$?
    rm -rf "$work"
    echo "$status" >"$logs/$target.rc"
}

echo "fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time"
for entry in "${fuzz_targets[@]}"; do
    while (($(jobs -rp | wc -l) >= jobs)); do
        wait -n || true
    done
    fuzz_one "${entry%%=*}" "${entry#*=}" &
done
wait

failed=()
for target in "${targets[@]}"; do
    log="$logs/$target.log"
    status=$(cat "$logs/$target.rc" 2>/dev/null || echo 1)
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
    cov=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)
    printf '%-22s %s  exec/s %s  %s\n' "$target" \
        "$([ "$status" = 0 ] && echo ok || echo FAILED)" "${rate:-?}" "${cov:-no coverage}"
    if [ "$status" != 0 ]; then
        failed+=("$target")
        tail -n 60 "$log"
    fi
done
if ((${#failed[@]})); then
    echo "fuzzing failed: ${failed[*]} (inputs in $artifacts)"
    exit 1
fi
