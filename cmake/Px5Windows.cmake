# Settings of the Windows build (MinGW-w64 cross toolchains in cmake/toolchains).

# The HAP images are made at build time by hapgen, which must run on the build
# machine: a cross build takes the path of a hapgen built for the build machine.
if(CMAKE_CROSSCOMPILING)
    set(PX5_HOST_HAPGEN "" CACHE FILEPATH "hapgen built for the build machine")
    if(NOT EXISTS "${PX5_HOST_HAPGEN}")
        message(FATAL_ERROR
            "The Windows build runs hapgen built for this machine to make the HAP images, "
            "and PX5_HOST_HAPGEN names none: '${PX5_HOST_HAPGEN}' does not exist.\n"
            "tools/check-win32.sh and tools/windows.sh build it first; by hand: "
            "tools/windows-hapgen.sh build-windows/host (the presets' default path), "
            "or -DPX5_HOST_HAPGEN=<build>/bin/hapgen of a Linux build.")
    endif()
endif()

# GoogleTest from the sources that Debian's libgtest-dev ships, built with the
# same toolchain; find_package(GTest) is answered by these targets.
if(PX5_BUILD_TESTS)
    set(PX5_GTEST_SOURCE_DIR "/usr/src/googletest" CACHE PATH "GoogleTest sources")
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
    add_subdirectory("${PX5_GTEST_SOURCE_DIR}" "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)
    foreach(target IN ITEMS gtest gtest_main)
        # GoogleTest's own sources are not held to the project's warning flags.
        target_compile_options(${target} PRIVATE -w)
        if(NOT TARGET GTest::${target})
            add_library(GTest::${target} ALIAS ${target})
        endif()
    endforeach()
    file(WRITE "${CMAKE_FIND_PACKAGE_REDIRECTS_DIR}/gtest-config.cmake" "")
    # Tests are listed when they run, not at build time (that would need Wine
    # for every test program during the build).
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

# A cross build has no benchmarks (they compare timings on the build machine).
if(CMAKE_CROSSCOMPILING)
    set(PX5_BUILD_BENCH OFF CACHE BOOL "" FORCE)
endif()

# GCC 12 of MinGW-w64 warns falsely about overlapping copies inside
# std::string at high optimisation (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

# Some targets add ELF run-path options for Linux; the PE linker knows none of
# them. They are dropped from every target once the whole tree is read.
function(px5_drop_elf_link_options dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(options ${target} LINK_OPTIONS)
        if(options)
            list(REMOVE_ITEM options "-Wl,--enable-new-dtags")
            set_target_properties(${target} PROPERTIES LINK_OPTIONS "${options}")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        px5_drop_elf_link_options("${subdirectory}")
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL px5_drop_elf_link_options
               "${CMAKE_SOURCE_DIR}")
