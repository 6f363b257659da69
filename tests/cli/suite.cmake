corvane_test_suite(cli SOURCES
  CliRunner.h
  CommandDriveTest.cpp
  CompletionsTest.cpp
  DocumentationTest.cpp
  GermanOutputTest.cpp
  ConcurrentBatchesTest.cpp
  HistoryCommandsTest.cpp
  InterruptWatchTest.cpp
  MethodOptionsTest.cpp
  NameBytesPropertyTest.cpp
  OutputFailureTest.cpp
  PreviewCheckTest.cpp
  RenameCommandsTest.cpp
  ScriptingTest.cpp
  StepsCommandTest.cpp
  TagNumberingCommandsTest.cpp
  TagsCommandTest.cpp
  TerminalOutputTest.cpp
  UndoCommandTest.cpp
)
# The commands run in-process; the command line also runs as its own program, as a user starts it.
target_link_libraries(test_cli PRIVATE corvane_cli_lib)
target_compile_definitions(test_cli PRIVATE CORVANE_CLI_PATH="$<TARGET_FILE:corvane-cli>")
add_dependencies(test_cli corvane-cli)
target_compile_definitions(test_cli PRIVATE
  CORVANE_CLI_KILLABLE_PATH="$<TARGET_FILE:corvane-cli-killable>")
add_dependencies(test_cli corvane-cli-killable)
# Tags the command line wrote are read back with an independent reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(test_cli PRIVATE PkgConfig::TAGLIB)
target_compile_definitions(test_cli PRIVATE CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
