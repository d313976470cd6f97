# px5sim_stand_in(<target> <file stem> [DIRECTORY <dir>] SOURCES ...)
# A stand-in library of the simulated board: "<stem>.so" (".dll") without a "lib"
# prefix (SONAME = file name), built into the simulated installation's bin
# folder, exporting only what its sources mark, over the shared core.
function(px5sim_stand_in target stem)
    cmake_parse_arguments(ARG "" "DIRECTORY" "SOURCES" ${ARGN})
    if(NOT ARG_DIRECTORY)
        set(ARG_DIRECTORY "${PX5SIM_BIN_DIR}")
    endif()
    add_library(${target} SHARED ${ARG_SOURCES})
    set_target_properties(${target} PROPERTIES
        PREFIX ""
        OUTPUT_NAME ${stem}
        LIBRARY_OUTPUT_DIRECTORY "${ARG_DIRECTORY}"
        RUNTIME_OUTPUT_DIRECTORY "${ARG_DIRECTORY}"
        ARCHIVE_OUTPUT_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/implib/${target}"
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        BUILD_RPATH "\$ORIGIN;${PX5SIM_BIN_DIR}")
    target_link_libraries(${target} PRIVATE px5sim)
    if(WIN32)
        # Only what the sources mark, or the library's .def file, is exported.
        target_link_options(${target} PRIVATE "-Wl,--exclude-all-symbols")
    else()
        target_link_options(${target} PRIVATE "-Wl,--no-undefined")
    endif()
endfunction()
