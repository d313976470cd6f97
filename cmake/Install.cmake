# `cmake --install <build> --prefix P` lays out an installation:
#   P/bin/                 the simulated board's libraries and px5ctl
#   P/Hardware Applets/    the applet plug-ins
#   P/include/boardapi/    the C contract with the board's libraries
#   P/lib/cmake/px5boardapi/  a package: find_package(px5boardapi) gives px5::boardapi
# Installed binaries find each other through relative run paths ($ORIGIN), so
# the prefix can be moved; px5ctl finds its installation from its own folder.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(PX5_INSTALL_APPLET_DIR "Hardware Applets")
set(PX5_INSTALL_PACKAGE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/px5boardapi")

# The contract headers, as an interface target of its own for export (the
# build's boardapi target points into the source tree).
add_library(px5boardapi_installed INTERFACE)
set_target_properties(px5boardapi_installed PROPERTIES EXPORT_NAME boardapi)
target_include_directories(px5boardapi_installed INTERFACE
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
install(DIRECTORY "${PROJECT_SOURCE_DIR}/boardapi/include/boardapi"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}" COMPONENT contract)
install(TARGETS px5boardapi_installed EXPORT px5boardapiTargets COMPONENT contract)
install(EXPORT px5boardapiTargets NAMESPACE px5:: DESTINATION "${PX5_INSTALL_PACKAGE_DIR}"
    COMPONENT contract)
file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/px5boardapiConfig.cmake"
    "# The px5 board contract: the C headers shared by applets and the board's libraries.\n"
    "include(\"\${CMAKE_CURRENT_LIST_DIR}/px5boardapiTargets.cmake\")\n")
write_basic_package_version_file("${CMAKE_CURRENT_BINARY_DIR}/px5boardapiConfigVersion.cmake"
    VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion ARCH_INDEPENDENT)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/px5boardapiConfig.cmake"
    "${CMAKE_CURRENT_BINARY_DIR}/px5boardapiConfigVersion.cmake"
    DESTINATION "${PX5_INSTALL_PACKAGE_DIR}" COMPONENT contract)

# The applet plug-ins: those of applets/ (test and demonstration plug-ins stay
# in the build tree).
get_property(px5_all_plugins TARGET px5_plugins PROPERTY MANUALLY_ADDED_DEPENDENCIES)
set(px5_installed_plugins)
foreach(plugin IN LISTS px5_all_plugins)
    get_target_property(dir ${plugin} SOURCE_DIR)
    if(dir MATCHES "^${PROJECT_SOURCE_DIR}/applets/")
        list(APPEND px5_installed_plugins ${plugin})
    endif()
endforeach()
# What the main job needs (tools/setup.sh): the applets, the simulated board
# and px5ctl, without the tests' own plug-ins.
add_custom_target(px5_main)
if(TARGET px5ctl)
    add_dependencies(px5_main px5ctl)
endif()
if(px5_installed_plugins)
    add_dependencies(px5_main ${px5_installed_plugins})
    # An installed plug-in finds the board's libraries (cfgrun, orva_hw, and
    # grablib5 when no process loaded it before) in bin/ through a run path
    # relative to its own folder, whatever process loads it.
    file(RELATIVE_PATH px5_plugin_to_bin "/${PX5_INSTALL_APPLET_DIR}" "/${CMAKE_INSTALL_BINDIR}")
    set_target_properties(${px5_installed_plugins} PROPERTIES
        INSTALL_RPATH "\$ORIGIN/${px5_plugin_to_bin}")
    install(TARGETS ${px5_installed_plugins}
        LIBRARY DESTINATION "${PX5_INSTALL_APPLET_DIR}" COMPONENT applets
        RUNTIME DESTINATION "${PX5_INSTALL_APPLET_DIR}" COMPONENT applets)
endif()

# The simulated board and px5ctl, side by side in bin/.
if(PX5_BOARDSIM)
    set(px5_board_libraries px5sim px5sim_grablib5 px5sim_cfgrun px5sim_orva_hw px5sim_logvantir)
    set_target_properties(${px5_board_libraries} px5ctl PROPERTIES INSTALL_RPATH "\$ORIGIN")
    install(TARGETS ${px5_board_libraries} px5ctl
        LIBRARY DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT board
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT board)
endif()
