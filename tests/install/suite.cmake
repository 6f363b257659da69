corvane_test_suite(install SOURCES
  InstallTest.cpp
)
# The install test installs this very build into a temporary prefix and runs what it installed.
target_compile_definitions(test_install PRIVATE
  CORVANE_BUILD_DIR="${CMAKE_BINARY_DIR}"
  CORVANE_CMAKE_COMMAND="${CMAKE_COMMAND}")
add_dependencies(test_install corvane corvane-cli corvane_completions)
