# 32-bit Windows (x86), the applets' own platform: MinGW-w64 i686.
set(PX5_MINGW_TRIPLE i686-w64-mingw32)
set(PX5_MINGW_PACKAGE g++-mingw-w64-i686)
set(PX5_MINGW_PROCESSOR x86)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
