#!/usr/bin/env bash
# Compiles the framework's Windows platform layer (and the portable sources
# built on it) with the MinGW cross-compiler: a compile check, nothing is run.
set -euo pipefail
cd "$(dirname "$0")/.."
cxx=${MINGW_CXX:-i686-w64-mingw32-g++}
sources=(
    framework/src/platform_win32.cpp
    framework/src/platform_common.cpp
    framework/src/logging.cpp
    framework/src/InspectionConfigStore.cpp
    framework/src/TextUtilities.cpp
    framework/src/ParameterArrayForms.cpp
    framework/src/SdkLibraryBinding.cpp
    framework/src/FgGwWrapper.cpp
    framework/src/FgGwWrapperImpl.cpp
    framework/src/FgGwWrapperImpl_access.cpp
    framework/src/FgGwWrapperImpl_set.cpp
    framework/src/exports.cpp
    framework/src/StdEntry.cpp
    framework/src/ParameterInfoTree.cpp
    framework/src/ParameterInfoBuilderXML.cpp
    framework/src/ParameterInfoBuilderXML_model.cpp
    framework/src/Fg_ConfigFileParser.cpp
    framework/src/LutFileParser.cpp
    framework/src/TextFile.cpp
    framework/src/TextNumbers.cpp
    framework/src/FgGwWrapper_files.cpp
    applets/dual_area/DualAreaWrapper.cpp
    applets/common/AppletInfo.cpp
)
for source in "${sources[@]}"; do
    "$cxx" -std=c++20 -Wall -Wextra -Werror -Iframework/include -Iframework/src \
        -Iboardapi/include -Iapplets/common -Iapplets/common/handlers -Iapplets/dual_area \
        -Iapplets/dual_area/catalogue/include \
        -c "$source" -o /dev/null
done
echo "Windows platform layer compiles (${#sources[@]} sources)"
