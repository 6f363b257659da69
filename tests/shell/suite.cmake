target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/shell)
# Tag writes from the window are read back with an independent reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(${target} PRIVATE PkgConfig::TAGLIB)
target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tags)
