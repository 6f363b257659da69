# The bare reference loop reads the files with exiv2 itself; the photos come from the tests'
# fixtures.
find_package(PkgConfig REQUIRED)
pkg_check_modules(EXIV2 REQUIRED IMPORTED_TARGET exiv2)
target_link_libraries(${target} PRIVATE PkgConfig::EXIV2)
target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
