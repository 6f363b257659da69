# A plain TagLib program: linked as needed only, so that the Qt libraries every benchmark is
# linked against are not loaded into the reference it stands for.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(${target} PRIVATE PkgConfig::TAGLIB)
target_link_options(${target} PRIVATE -Wl,--as-needed)
