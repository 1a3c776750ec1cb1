# Installs the library with its headers, a CMake package and a pkg-config file.

include(CMakePackageConfigHelpers)
set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Korvel)

install(TARGETS Korvel EXPORT KorvelTargets)
install(DIRECTORY include/ external/quarntools/include/ external/murel/include/ TYPE INCLUDE)

install(EXPORT KorvelTargets NAMESPACE Korvel:: DESTINATION ${packageDir})
write_basic_package_version_file(KorvelConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/KorvelConfig.cmake cmake/FindLog4cplus.cmake ${PROJECT_BINARY_DIR}/KorvelConfigVersion.cmake
    DESTINATION ${packageDir})

# The paths are relative to the file's own folder, so that the installed tree can be moved.
set(pkgConfigDir ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig)
cmake_path(RELATIVE_PATH CMAKE_INSTALL_FULL_INCLUDEDIR BASE_DIRECTORY ${pkgConfigDir} OUTPUT_VARIABLE includeDir)
configure_file(cmake/korvel.pc.in korvel.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/korvel.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
