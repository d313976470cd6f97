#!/usr/bin/env bash
# The Windows stage of continuous integration, runnable beside the Linux ones:
#  1. every applet plug-in as a 32-bit (i686) DLL, with its export and import
#     tables checked (tools/check-win32.sh);
#  2. the x86-64 Windows build of the plug-ins, the simulated board, px5ctl.exe
#     and the tests, run under Wine (tools/windows-test.sh): the test
#     programs, px5ctl.exe's own tests, and `px5ctl.exe demo` compared with
#     the Linux demo.
# Both builds and the Linux demo's build run at the same time.
# Usage: tools/windows.sh [build folder, default build-windows]
# PX5_HOST_BUILD may name a Linux build folder in which hapgen and px5_main are
# built already (continuous integration passes build/): the stage then takes
# hapgen and the Linux demo from there instead of building a host tree of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh main windows wine
out=${1:-build-windows}
cores=$(tools/jobs.sh)
# Half the machine (or of PX5_JOBS): the Linux stages run at the same time.
export PX5_WINDOWS_JOBS=${PX5_WINDOWS_JOBS:-$((cores > 3 ? cores / 2 : 2))}
started=$SECONDS
mkdir -p "$out"

if [ -n "${PX5_HOST_BUILD:-}" ]; then
    host=$(cd "$PX5_HOST_BUILD" && pwd)
    export PX5_HOST_BUILD=$host
    for tool in hapgen px5ctl; do
        [ -x "$host/bin/$tool" ] || {
            echo "$host/bin/$tool is not built (cmake --build $host --target hapgen px5_main)" >&2
            exit 1
        }
    done
    ("$host/bin/px5ctl" demo >"$out/demo-linux.txt") >"$out/demo-linux.log" 2>&1 &
    linux_demo=$!
else
    host=$PWD/$out/host
    tools/windows-hapgen.sh "$host" >/dev/null
    echo "hapgen for the build machine: $((SECONDS - started)) s"
    # The i686 build takes this hapgen as it is, instead of a second cmake
    # run in the folder the demo's build below is using.
    export PX5_HOST_BUILD=$host
    (cmake --build "$host" --target px5_main -j "$PX5_WINDOWS_JOBS" >/dev/null &&
        "$host/bin/px5ctl" demo >"$out/demo-linux.txt") >"$out/demo-linux.log" 2>&1 &
    linux_demo=$!
fi

tools/check-win32.sh "$out" >"$out/i686.log" 2>&1 &
i686=$!

cmake -S . -B "$out/x86_64" --preset windows-x86_64 -DPX5_WERROR="${PX5_WERROR:-OFF}" \
    -DPX5_HOST_HAPGEN="$host/bin/hapgen" >/dev/null
# The cross compiler now and then stops with an internal compiler error while
# it reads the tests' precompiled header on a loaded machine (the same command
# run again compiles): only such a build is run again, once, and it continues
# where it stopped.
build_x86_64() {
    cmake --build "$out/x86_64" -j "$PX5_WINDOWS_JOBS" >>"$out/x86_64.log" 2>&1
}
: >"$out/x86_64.log"
build_x86_64 || {
    grep -q "internal compiler error" "$out/x86_64.log" &&
        echo "the cross compiler failed on its own (internal compiler error); building again" &&
        build_x86_64
} || {
    tail -50 "$out/x86_64.log"
    echo "the x86-64 Windows build failed" >&2
    exit 1
}
echo "x86-64 Windows build: $((SECONDS - started)) s"

status=0
if wait $i686; then
    grep -E '32 exports' "$out/i686.log"
else
    tail -50 "$out/i686.log"
    echo "the i686 plug-ins failed to build or their tables are wrong" >&2
    status=1
fi
echo "i686 plug-ins and export check: done at $((SECONDS - started)) s"
demo_reference=""
if wait $linux_demo; then
    demo_reference="$out/demo-linux.txt"
else
    tail -20 "$out/demo-linux.log"
    echo "the Linux demo did not run" >&2
    status=1
fi

tools/windows-test.sh "$out/x86_64" $demo_reference || status=1
echo "Windows stage: $((SECONDS - started)) s"
exit $status
