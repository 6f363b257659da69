corvane_test_suite(shell OWN_MAIN SOURCES
  ChildWidget.h
  DesktopIntegrationTest.cpp
  FakePrompter.h
  FieldRulesBothEndsTest.cpp
  FromNamesDialogTest.cpp
  GermanWindowTest.cpp
  GridLinePainterTest.cpp
  GridViewTest.cpp
  HistoryWindowTest.cpp
  InputRulesTest.cpp
  ListingAndApplyTest.cpp
  ListingWindowTest.cpp
  LivePreviewTest.cpp
  MainWindowTest.cpp
  MaskEditorDialogTest.cpp
  MethodPagesTest.cpp
  MethodTabCouplingTest.cpp
  PreferencesDialogTest.cpp
  PreviewProgressTest.cpp
  RenamePlanWindowTest.cpp
  RenameProgressTest.cpp
  SettingsDialogTest.cpp
  ShellFixture.h
  ShellTestMain.cpp
  StartUpTest.cpp
  StepsWindowTest.cpp
  WorkbenchTest.cpp
  TagEditorChangesTest.cpp
  TagEditorTabTest.cpp
)
# Widget tests build the window itself; their main makes a QApplication.
target_link_libraries(test_shell PRIVATE corvane_shell_lib)
target_include_directories(test_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR})
# Tag writes from the window are read back with an independent reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(test_shell PRIVATE PkgConfig::TAGLIB)
target_include_directories(test_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../tags)
# The method fields are checked against the command line too, in-process and as its own program.
target_link_libraries(test_shell PRIVATE corvane_cli_lib)
target_compile_definitions(test_shell PRIVATE CORVANE_CLI_PATH="$<TARGET_FILE:corvane-cli>")
add_dependencies(test_shell corvane-cli)
