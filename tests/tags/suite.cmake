# Tags written by the system are read back with an independent reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(${target} PRIVATE PkgConfig::TAGLIB)
