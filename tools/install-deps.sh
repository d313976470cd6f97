#!/usr/bin/env bash
# Installs what building and testing need on a Debian machine.
set -euo pipefail
packages=(
    g++ cmake ninja-build pkg-config locales
    libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-14-dev python3
    libaravis-dev libusb-1.0-0-dev libxml2-utils libxml2-dev
    g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine64
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi
