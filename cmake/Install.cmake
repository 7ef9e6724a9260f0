# Everything is found by relative paths, so an installed tree may be moved.
include(CMakePackageConfigHelpers)

install(TARGETS vireo)
install(TARGETS VireoKVR EXPORT VireoKVR INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(FILES include/VireoKVR.h TYPE INCLUDE)
install(DIRECTORY StaticData DESTINATION ${CMAKE_INSTALL_DATADIR}/VireoKVR)

# The library's dependencies are private, so the exported target is the whole CMake package.
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/VireoKVR)
install(EXPORT VireoKVR NAMESPACE VireoKVR:: FILE VireoKVRTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(package/VireoKVRConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/VireoKVRConfig.cmake ${PROJECT_BINARY_DIR}/package/VireoKVRConfigVersion.cmake
        DESTINATION ${package_dir})

file(RELATIVE_PATH pc_to_include ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/VireoKVR.pc.in package/VireoKVR.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/package/VireoKVR.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
