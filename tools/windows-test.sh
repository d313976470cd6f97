#!/usr/bin/env bash
# Runs the tests of an x86-64 Windows build under Wine: every test program
# once (all its cases in one process), px5ctl.exe's own tests (whole
# invocations that ctest runs through Wine: exit status, standard output and
# error, scripts, --json; a run that finds none of them fails), and
# `px5ctl.exe demo` compared with the Linux demo's output when one is given.
# The tests in tools/windows-excluded-tests.txt are left out (reasons there).
# Usage: tools/windows-test.sh <x86-64 build folder> [Linux demo output]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "$1" && pwd)
linux_demo=${2:-}
wine=$(command -v wine64 || command -v wine) || {
    echo "Wine is not installed (tools/install-deps.sh wine installs it)" >&2
    exit 1
}
export WINEPREFIX=${WINEPREFIX:-$(dirname "$build")/wineprefix}
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A program finds the libraries it links (px5sim, cfgrun, orva_hw) here, and
# grablib5.dll nowhere but through the test fixture's own load.
export WINEPATH="$build/px5sim/linked"
[ -d "$WINEPREFIX" ] || "$wine" wineboot --init >/dev/null 2>&1
# One Wine server for the whole run instead of one per program.
"$(dirname "$wine")/wineserver" -p5 </dev/null >/dev/null 2>&1 || true

excluded=$(grep -v '^\s*\(#\|$\)' tools/windows-excluded-tests.txt | paste -sd: -)
logs="$build/wine-logs"
rm -rf "$logs" && mkdir -p "$logs"

run_program() {
    local program=$1 log
    log="$logs/$(basename "$program" .exe).log"
    # A program that hangs fails the run instead of holding it up.
    if timeout "${PX5_WINDOWS_TEST_TIMEOUT:-600}" "$wine" "$program" --gtest_filter="-$excluded" \
        >"$log" 2>&1; then
        echo "passed: $(basename "$program") ($(grep -o '\[  PASSED  \] [0-9]* test' "$log" | grep -o '[0-9]*') tests)"
    else
        local status=$?
        echo "FAILED: $(basename "$program") (log: $log)"
        if [ "$status" -eq 124 ]; then
            # A hang: name the test that was running and show where it stood.
            echo "  timed out after ${PX5_WINDOWS_TEST_TIMEOUT:-600} s in: $(grep '^\[ RUN' "$log" | tail -n 1)"
            tail -n 20 "$log" | sed 's/^/  | /'
        else
            grep -E '^\[  FAILED  \]|Failure' "$log" | head -20
        fi
        return 1
    fi
}
export -f run_program
export wine excluded logs

shopt -s nullglob
programs=()
for program in "$build"/bin/*.exe "$build"/px5sim/bin/*.exe; do
    case "$(basename "$program")" in
    hapgen.exe | px5ctl.exe | exportdump.exe) ;; # tools, not test programs
    *) programs+=("$program") ;;
    esac
done
status=0
printf '%s\n' "${programs[@]}" | xargs -P "${PX5_WINDOWS_TEST_JOBS:-4}" -I{} bash -c 'run_program "$@"' _ {} ||
    status=1

# px5ctl.exe's own tests: the build registers them with the emulator (Wine)
# in front of the program, so ctest runs them as they are.
if ctest --test-dir "$build/tests/px5ctl/invocations" -j 5 --no-tests=error --output-on-failure \
    >"$logs/px5ctl.log" 2>&1; then
    echo "passed: px5ctl tests ($(sed -n 's/.*tests failed out of \([0-9]*\)$/\1/p' "$logs/px5ctl.log") tests)"
else
    echo "FAILED: px5ctl tests (log: $logs/px5ctl.log)"
    grep -E 'No tests were found|\*\*\*|\(Failed\)|Not Run' "$logs/px5ctl.log" | head -20 || true
    status=1
fi

# The demo prints what the Linux demo prints, but for the build folder, the
# library's file name and the build stamp.
"$wine" "$build/bin/px5ctl.exe" demo | tr -d '\r' >"$logs/demo.txt" || status=1
if grep -q 'anomaly:' "$logs/demo.txt"; then
    echo "FAILED: px5ctl.exe demo reports an anomaly"
    status=1
fi
if [ -n "$linux_demo" ]; then
    normalise() { sed -e '1s/(.*)$/(build)/' -e 's/^  applet \([A-Za-z]*\) (.*)$/  applet \1/' \
        -e 's/^  file: .*/  file: (path)/' -e 's/^  build: .*/  build: (stamp)/' "$1"; }
    if diff <(normalise "$linux_demo") <(normalise "$logs/demo.txt") >"$logs/demo.diff"; then
        echo "passed: px5ctl.exe demo prints what the Linux demo prints"
    else
        echo "FAILED: px5ctl.exe demo differs from the Linux demo ($logs/demo.diff)"
        status=1
    fi
fi
exit $status
