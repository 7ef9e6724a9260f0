include(${CMAKE_CURRENT_LIST_DIR}/VireoKVRTargets.cmake)
