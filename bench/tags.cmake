# The tag benchmark compares with TagLib doing the same work in the same run.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(${target} PRIVATE PkgConfig::TAGLIB)
