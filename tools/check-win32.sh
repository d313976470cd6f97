#!/usr/bin/env bash
# The applets' own platform, 32-bit Windows: builds every applet plug-in as an
# i686 DLL with the MinGW-w64 cross toolchain (the same CMake functions as the
# Linux build) and checks each DLL's export and import tables.
# Usage: tools/check-win32.sh [build folder, default build-windows]
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh main windows
out=${1:-build-windows}
jobs=${PX5_WINDOWS_JOBS:-$(tools/jobs.sh)}
# hapgen of PX5_HOST_BUILD when that names a Linux build that has it (see
# tools/windows.sh), else one built here.
if [ -n "${PX5_HOST_BUILD:-}" ]; then
    hapgen=$(cd "$PX5_HOST_BUILD" && pwd)/bin/hapgen
else
    hapgen=$(tools/windows-hapgen.sh "$out/host")
fi
cmake -S . -B "$out/i686" -G Ninja --preset windows-i686 -DPX5_WERROR="${PX5_WERROR:-OFF}" \
    -DPX5_HOST_HAPGEN="$hapgen" >/dev/null
cmake --build "$out/i686" --target px5_plugins -j "$jobs"
shopt -s nullglob
plugins=("$out/i686/px5sim/Hardware Applets/"*.dll)
((${#plugins[@]})) || {
    echo "no plug-in was built" >&2
    exit 1
}
tools/windows-check-exports.sh i686-w64-mingw32-objdump "${plugins[@]}"
