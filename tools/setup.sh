#!/usr/bin/env bash
# Installs the build dependencies, builds what the main job needs (the applet
# plug-ins, the simulated board and px5ctl; tools/test.sh builds the tests and
# benchmarks) and runs the main job: px5ctl driving an applet on the simulated
# board. Arguments go to px5ctl (default: demo).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build -- px5_main
exec build/bin/px5ctl "${@:-demo}"
