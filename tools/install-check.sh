#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks that the
# installation stands on its own: every installed program and library has a
# run path inside the prefix ($ORIGIN-relative), px5ctl's demo runs from the
# prefix (taking its applets and libraries from there, not from the build
# tree), no plug-in reaches thread-local data through the dynamic TLS resolver
# (a plug-in is loaded with dlopen, and its thread-local data lives in the
# static TLS reserve; see currentThreadId), every installed plug-in loads in a process that has loaded no library
# of the board before, and a small project builds against the installed
# contract package. Nothing runs with LD_LIBRARY_PATH or PX5SIM_ROOT.
# Usage: tools/install-check.sh [build dir, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
unset LD_LIBRARY_PATH PX5SIM_ROOT
fail() {
    echo "install-check: $*" >&2
    exit 1
}
cmake --install "$build" --prefix "$prefix" >/dev/null
for path in bin/px5ctl bin/px5sim.so bin/grablib5.so bin/cfgrun.so bin/orva_hw.so bin/logvantir.so \
    "Hardware Applets/Tavrin.so" include/boardapi/plugin.h lib/cmake/px5boardapi/px5boardapiConfig.cmake; do
    [ -e "$prefix/$path" ] || fail "$path is missing from the prefix"
done

shopt -s nullglob
plugins=("$prefix/Hardware Applets/"*.so)
for file in "$prefix/bin/"* "${plugins[@]}"; do
    runpath=$(readelf -d "$file" | sed -n 's/.*(\(RUNPATH\|RPATH\)).*\[\(.*\)\]$/\2/p')
    IFS=: read -ra entries <<<"$runpath"
    for entry in "${entries[@]}"; do
        [[ $entry == '$ORIGIN'* ]] || fail "${file#"$prefix/"} has a run path outside the prefix: $runpath"
    done
done
for plugin in "${plugins[@]}"; do
    if readelf --dyn-syms -W "$plugin" | grep ' UND __tls_get_addr' >/dev/null; then
        fail "${plugin#"$prefix/"} reaches thread-local data through __tls_get_addr"
    fi
done

out=$(cd / && "$prefix/bin/px5ctl" demo)
grep -qF "file: $prefix/Hardware Applets/Tavrin.so" <<<"$out" ||
    fail "the demo did not run from the prefix:"$'\n'"$out"
applets=$("$prefix/bin/px5ctl" --applets | tr '\n' ' ')
echo "install-check: demo ran from $prefix; applets: $applets"

consumer="$prefix/consumer-build"
cmake -S cmake/consumer -B "$consumer" -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build "$consumer" >/dev/null
"$consumer/contract_consumer" "${plugins[@]}" >"$consumer/loaded.txt" ||
    fail "an installed plug-in did not load:"$'\n'"$(cat "$consumer/loaded.txt")"
head -n 1 "$consumer/loaded.txt"
echo "install-check: ${#plugins[@]} installed plug-ins load on their own run path"
