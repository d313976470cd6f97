# Shared part of the MinGW-w64 cross toolchains; the including file sets
# PX5_MINGW_TRIPLE (i686-w64-mingw32 or x86_64-w64-mingw32) and the Debian
# package of its compiler, PX5_MINGW_PACKAGE, first.
#
# The POSIX thread model of the compiler is used (std::thread and std::mutex in
# the tests and the simulated board), and every library is linked statically:
# a plug-in DLL then imports nothing but Windows itself and the board's
# libraries, and the test programs run without MinGW's runtime DLLs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${PX5_MINGW_PROCESSOR})

# A missing tool stops the configuration with its name and the Debian 12
# package that brings it (tools/install-deps.sh installs the whole group).
function(px5_find_mingw_tool variable)
    find_program(${variable} NAMES ${ARGN})
    if(NOT ${variable})
        list(GET ARGN -1 tool)
        message(FATAL_ERROR
            "The Windows build needs the MinGW-w64 tool ${tool}, which is not installed.\n"
            "tools/install-deps.sh windows installs it (Debian 12 package ${PX5_MINGW_PACKAGE}); "
            "tools/check-win32.sh and tools/windows.sh run that step themselves.\n"
            "(CMake's errors after this one follow from it.)")
    endif()
endfunction()
px5_find_mingw_tool(CMAKE_C_COMPILER ${PX5_MINGW_TRIPLE}-gcc-posix ${PX5_MINGW_TRIPLE}-gcc)
px5_find_mingw_tool(CMAKE_CXX_COMPILER ${PX5_MINGW_TRIPLE}-g++-posix ${PX5_MINGW_TRIPLE}-g++)
px5_find_mingw_tool(CMAKE_DLLTOOL ${PX5_MINGW_TRIPLE}-dlltool)
find_program(CMAKE_RC_COMPILER NAMES ${PX5_MINGW_TRIPLE}-windres)
find_program(CMAKE_OBJDUMP NAMES ${PX5_MINGW_TRIPLE}-objdump)

set(CMAKE_FIND_ROOT_PATH /usr/${PX5_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static")
set(CMAKE_DISABLE_FIND_PACKAGE_PkgConfig TRUE)  # no packages of the build machine
