# 64-bit Windows (x64): MinGW-w64 x86-64. Its programs run under Wine here,
# so the tests of the Windows build use this one.
set(PX5_MINGW_TRIPLE x86_64-w64-mingw32)
set(PX5_MINGW_PACKAGE g++-mingw-w64-x86-64)
set(PX5_MINGW_PROCESSOR AMD64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
find_program(PX5_WINE NAMES wine64 wine)
if(PX5_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${PX5_WINE})
endif()
