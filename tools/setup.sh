#!/usr/bin/env bash
# Installs the build dependencies, builds the project and runs the main job:
# the command-line host driving an applet on the simulated board.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
tools/build.sh build
exec build/bin/px5ctl "${@:-demo}"
