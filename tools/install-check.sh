#!/usr/bin/env bash
# Installs a built tree into a temporary prefix, runs px5ctl's demo from the
# prefix (it must take its applets and libraries from there, not from the
# build tree) and builds a small project against the installed contract
# package. Usage: tools/install-check.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for path in bin/px5ctl bin/px5sim.so bin/grablib5.so bin/cfgrun.so bin/orva_hw.so bin/logvantir.so \
    "Hardware Applets/Tavrin.so" include/boardapi/plugin.h lib/cmake/px5boardapi/px5boardapiConfig.cmake; do
    [ -e "$prefix/$path" ] || { echo "install-check: $path is missing from the prefix" >&2; exit 1; }
done
out=$(cd / && env -u PX5SIM_ROOT "$prefix/bin/px5ctl" demo)
grep -qF "file: $prefix/Hardware Applets/Tavrin.so" <<<"$out" ||
    { echo "install-check: the demo did not run from the prefix:" >&2; echo "$out" >&2; exit 1; }
applets=$("$prefix/bin/px5ctl" --applets | tr '\n' ' ')
echo "install-check: demo ran from $prefix; applets: $applets"
consumer="$prefix/consumer-build"
cmake -S cmake/consumer -B "$consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$consumer" >/dev/null
"$consumer/contract_consumer"
