# Build settings and helpers shared by every target of the project.

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-Wall -Wextra)
    if(PX5_WERROR)
        add_compile_options(-Werror)
    endif()
    # Line tables only (-g1 comes after the build type's -g and wins): stack
    # traces and sanitizer reports keep their files and lines, and a source
    # compiles a fifth to two fifths faster than with full -g.
    if(PX5_LINE_DEBUG_INFO)
        add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g1>)
    endif()
endif()

if(PX5_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
if(PX5_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()

# Where the simulated installation is laid out: <root>/bin holds the board's
# libraries, <root>/Hardware Applets the applet plug-ins. A Windows build also
# puts the libraries a program links (the core, cfgrun, orva_hw) into
# <root>/linked, the folder its programs run with on their search path.
set(PX5SIM_ROOT "${CMAKE_BINARY_DIR}/px5sim")
set(PX5SIM_BIN_DIR "${PX5SIM_ROOT}/bin")
set(PX5SIM_LINKED_DIR "${PX5SIM_ROOT}/linked")
set(PX5_APPLET_DIR "${PX5SIM_ROOT}/Hardware Applets")
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bin")

set(PX5_PLUGIN_VERSION_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/plugin.map")

# Applies the plug-in conventions to a shared library: no "lib" prefix (the
# file stem is the applet's name), only the 32 plug-in exports visible, symbols
# bound inside the library, and no run path into the simulated board (the
# tests load the board's libraries first, and some check a process in which
# grablib5 cannot be found); an installed plug-in has one (cmake/Install.cmake).
function(px5_make_plugin target)
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        CXX_VISIBILITY_PRESET hidden
        C_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        SKIP_BUILD_RPATH ON
        LIBRARY_OUTPUT_DIRECTORY "${PX5_APPLET_DIR}"
        RUNTIME_OUTPUT_DIRECTORY "${PX5_APPLET_DIR}")
    if(WIN32)
        # Only what the sources mark for export (the 32 plug-in functions).
        target_link_options(${target} PRIVATE "-Wl,--exclude-all-symbols")
    else()
        target_link_options(${target} PRIVATE
            "-Wl,--version-script=${PX5_PLUGIN_VERSION_SCRIPT}"
            "-Wl,-Bsymbolic" "-Wl,--no-undefined")
        set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PX5_PLUGIN_VERSION_SCRIPT}")
    endif()
    add_dependencies(px5_plugins ${target})
endfunction()

# Every plug-in, so that tests on the simulated board can be built after them.
add_custom_target(px5_plugins)

# px5_add_sim_test(<name> SOURCES ... [LIBS ...] [NO_MAIN])
# A GoogleTest program on the simulated board: links the fixture
# px5sim_testing (core, host, GoogleTest), is built after the stand-ins and
# every plug-in, and registers one CTest test per test case (one process each).
# The program finds the board's libraries only by preloading them
# (RUNPATH, which does not reach a plug-in's own dlopen).
function(px5_add_sim_test name)
    cmake_parse_arguments(ARG "NO_MAIN" "" "SOURCES;LIBS" ${ARGN})
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE px5::sim_testing ${ARG_LIBS})
    if(NOT ARG_NO_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()
    if(NOT WIN32)
        target_link_options(${name} PRIVATE "-Wl,--enable-new-dtags")
    endif()
    add_dependencies(${name} px5sim_stand_ins px5_plugins)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# px5_add_genicam_sim_test(<name> SOURCES ... [LIBS ...] [FILTER <pattern>])
# A GoogleTest program on the simulated board whose tests read exported XML
# with a real GenICam consumer (Aravis' GenApi parser) through the consumer
# check of the text-format tests (tests/text_formats); the tests matching
# FILTER (default "DualArea/*") are registered. Nothing is built when Aravis
# is not found.
function(px5_add_genicam_sim_test name)
    cmake_parse_arguments(ARG "" "FILTER" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_FILTER)
        set(ARG_FILTER "DualArea/*")
    endif()
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
        pkg_check_modules(ARAVIS QUIET IMPORTED_TARGET aravis-0.8)
    endif()
    set(text_tests "${PROJECT_SOURCE_DIR}/tests/text_formats")
    if(NOT ARAVIS_FOUND OR NOT EXISTS "${text_tests}/genicam_consumer_test.cpp")
        return()
    endif()
    find_package(GTest REQUIRED)
    include(GoogleTest)
    add_executable(${name} ${ARG_SOURCES} "${text_tests}/SampleTrees.cpp")
    target_include_directories(${name} PRIVATE "${text_tests}")
    target_link_libraries(${name} PRIVATE
        px5::sim_testing ${ARG_LIBS} PkgConfig::ARAVIS GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE PX5_TEXT_GOLDEN_DIR="${text_tests}/golden")
    find_program(PX5_XMLLINT xmllint)
    if(PX5_XMLLINT)
        target_compile_definitions(${name} PRIVATE PX5_XMLLINT="${PX5_XMLLINT}")
    endif()
    if(NOT WIN32)
        target_link_options(${name} PRIVATE "-Wl,--enable-new-dtags")
    endif()
    add_dependencies(${name} px5sim_stand_ins px5_plugins)
    gtest_discover_tests(${name} NO_PRETTY_VALUES TEST_FILTER "${ARG_FILTER}" DISCOVERY_TIMEOUT 60)
endfunction()

# Adds every subdirectory of `dir` that has a CMakeLists.txt, in name order.
function(px5_add_subdirectories dir)
    file(GLOB children LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY "${dir}/${child}" AND EXISTS "${dir}/${child}/CMakeLists.txt")
            add_subdirectory("${dir}/${child}")
        endif()
    endforeach()
endfunction()

# What makes the test programs (executables that link GoogleTest, themselves
# or through px5::sim_testing) cheaper to build; the programs are found once
# the whole tree is read:
#  - GoogleTest and the standard headers that test files include are parsed
#    once per build tree: every test program reuses the precompiled header of
#    px5_test_headers, which saves each test file two to three seconds;
#  - the test programs' own sources are optimised for debugging (-Og) in
#    the optimised build types (the libraries and plug-ins they test keep
#    their optimisation), which takes about two fifths off what is left.
function(px5_lighten_test_program target)
    set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS
        "$<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<CONFIG:RelWithDebInfo,Release>>:-Og>")
    # Every test program and the header are compiled alike (some programs get
    # -pthread from the libraries they use, and a precompiled header serves
    # only files compiled with the same predefined macros).
    if(NOT WIN32)
        set_property(TARGET ${target} APPEND PROPERTY COMPILE_OPTIONS
            "$<$<CXX_COMPILER_ID:GNU,Clang>:-pthread>")
    endif()
endfunction()

function(px5_share_test_headers dir)
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(libraries ${target} LINK_LIBRARIES)
        if(type STREQUAL "EXECUTABLE" AND NOT target STREQUAL "px5_test_headers"
           AND libraries MATCHES "GTest::|px5::sim_testing")
            if(NOT TARGET px5_test_headers)
                find_package(GTest REQUIRED)
                add_executable(px5_test_headers EXCLUDE_FROM_ALL
                    "${PROJECT_SOURCE_DIR}/cmake/TestHeaders.cpp")
                target_link_libraries(px5_test_headers PRIVATE GTest::gtest_main)
                # An executable, so that its header is compiled as the test
                # programs are; kept out of bin/, where test runners look.
                set_target_properties(px5_test_headers PROPERTIES RUNTIME_OUTPUT_DIRECTORY
                    "${CMAKE_BINARY_DIR}/px5_test_headers")
                target_precompile_headers(px5_test_headers PRIVATE
                    <gtest/gtest.h> <algorithm> <cstdint> <cstring> <functional> <map> <memory>
                    <optional> <set> <span> <string> <string_view> <vector>)
                px5_lighten_test_program(px5_test_headers)
            endif()
            set_property(TARGET ${target} PROPERTY PRECOMPILE_HEADERS_REUSE_FROM px5_test_headers)
            px5_lighten_test_program(${target})
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        px5_share_test_headers("${subdirectory}")
    endforeach()
endfunction()
if(PX5_BUILD_TESTS)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL px5_share_test_headers
        "${CMAKE_SOURCE_DIR}")
endif()
