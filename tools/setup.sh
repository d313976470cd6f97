#!/usr/bin/env bash
# The main job from a fresh clone: installs only what building it needs
# (tools/install-deps.sh main: compiler, CMake, Ninja), builds the applet
# plug-ins, the simulated board and px5ctl, and runs px5ctl with the
# arguments given (default: demo) in the caller's own folder, so that a
# relative path (`save session.mcf`) lands where the caller stands.
# tools/test.sh installs what the tests need and builds them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/install-deps.sh" main
# A new build tree leaves the tests and benchmarks out (they need GoogleTest
# and Google Benchmark); tools/test.sh turns them on. An existing tree keeps
# its settings.
options=()
[ -e "$root/build/CMakeCache.txt" ] || options=(-DPX5_BUILD_TESTS=OFF -DPX5_BUILD_BENCH=OFF)
"$root/tools/build.sh" "$root/build" "${options[@]}" -- px5_main
exec "$root/build/bin/px5ctl" "${@:-demo}"
