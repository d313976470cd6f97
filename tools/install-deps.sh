#!/usr/bin/env bash
# Installs the Debian 12 packages that a stage of the build needs, group by
# group, and says for each group what it installs and why. Packages already
# installed are left alone; nothing is printed when a group is complete.
#   tools/install-deps.sh [group...]     default: all
# Each script installs the groups it needs on first use: tools/setup.sh
# "main"; tools/test.sh and tools/tsan.sh "main tests" (tools/test.sh
# --sanitize "sanitize" too); tools/fuzz.sh "main tests fuzz";
# tools/check-format.sh "format"; tools/check-win32.sh "main windows";
# tools/windows.sh "main windows wine". Continuous integration installs all.
#
# Package names are Debian 12's (bookworm), the one system the set-up
# supports; on another system the script names what it would install and
# stops. PX5_NO_INSTALL=1 skips it, for a machine set up by hand.
set -euo pipefail

# group|packages|why
groups=(
    "main|g++ cmake ninja-build|the C++ compiler, CMake and Ninja build the applet plug-ins, the simulated board and px5ctl"
    "tests|libgtest-dev libbenchmark-dev|GoogleTest and Google Benchmark: the test programs and the benchmarks"
    "tests|locales|localedef: a test makes a locale with a decimal comma"
    "tests|pkg-config libaravis-dev libusb-1.0-0-dev|Aravis' GenApi parser reads the exported GenICam XML (its pkg-config file also asks for libusb)"
    "tests|libxml2-utils|xmllint checks that the exported XML documents are well formed"
    "sanitize|python3|tools/test-groups.py groups the sanitized test cases into processes (the sanitizer run times come with g++)"
    "format|clang-format git|clang-format 14 checks the layout of the sources that git lists"
    "fuzz|clang libclang-rt-14-dev|clang and its libFuzzer and sanitizer run times build the fuzz targets"
    "fuzz|libxml2-dev|libxml2 reads what the XML writer's fuzz target writes"
    "windows|g++-mingw-w64-i686 g++-mingw-w64-x86-64|the MinGW-w64 cross compilers build the 32- and 64-bit Windows DLLs and programs"
    "windows|googletest|GoogleTest's sources, built with the cross compiler for the Windows tests"
    "wine|wine wine64|Wine runs the 64-bit Windows tests and px5ctl.exe"
)
known=(main tests sanitize format fuzz windows wine)

wanted=("$@")
((${#wanted[@]})) || wanted=(all)
for group in "${wanted[@]}"; do
    if [ "$group" != all ] && [[ " ${known[*]} " != *" $group "* ]]; then
        echo "install-deps: unknown group '$group' (groups: ${known[*]} all)" >&2
        exit 2
    fi
done
selected() {
    local group
    for group in "${wanted[@]}"; do
        [ "$group" = all ] || [ "$group" = "$1" ] && return 0
    done
    return 1
}

[ "${PX5_NO_INSTALL:-}" = 1 ] && exit 0

# The supported system: Debian 12. Elsewhere the package names may differ or
# be missing, so nothing is installed; the message lists what is needed.
system=unknown
if [ -r /etc/os-release ]; then
    system=$(. /etc/os-release && echo "${ID:-}-${VERSION_ID:-}|${PRETTY_NAME:-unknown}")
fi
if [ "${system%%|*}" != debian-12 ]; then
    {
        echo "install-deps: the set-up supports Debian 12 (bookworm) only; this system is ${system#*|}."
        echo "Install the equivalents of these Debian 12 packages yourself, then run again"
        echo "with PX5_NO_INSTALL=1 (the main job needs only the group 'main'):"
        for entry in "${groups[@]}"; do
            IFS='|' read -r group packages why <<<"$entry"
            selected "$group" && printf '  %-9s %s (%s)\n' "$group" "$packages" "$why"
        done
    } >&2
    exit 1
fi

installed_size() { dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' | awk '/^ii/ {s += $2} END {print s + 0}'; }
installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '/^ii/ {print $2}')
missing=()
for entry in "${groups[@]}"; do
    IFS='|' read -r group packages why <<<"$entry"
    selected "$group" || continue
    these=()
    for package in $packages; do
        grep -qxF "$package" <<<"$installed" || these+=("$package")
    done
    ((${#these[@]})) || continue
    echo "install-deps: $group: ${these[*]}: $why"
    missing+=("${these[@]}")
done
((${#missing[@]})) || exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || {
        echo "install-deps: installing packages needs root: run this as root or install sudo" >&2
        exit 1
    }
    sudo=(sudo)
fi
before=$(installed_size)
# apt's own progress is left out; its notice that debconf has no apt-utils
# to configure packages with is too.
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null 2> >(grep -v '^debconf: delaying package configuration' >&2)
echo "install-deps: installed; $((($(installed_size) - before + 512) / 1024)) MB more on disk"
