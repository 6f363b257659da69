corvane_test_suite(shell OWN_MAIN SOURCES
  FakePrompter.h
  GridLinePainterTest.cpp
  GridViewTest.cpp
  InputRulesTest.cpp
  ListingAndApplyTest.cpp
  ListingWindowTest.cpp
  MainWindowTest.cpp
  MaskEditorDialogTest.cpp
  MethodTabCouplingTest.cpp
  PreferencesDialogTest.cpp
  PreviewProgressTest.cpp
  RenameProgressTest.cpp
  SettingsDialogTest.cpp
  ShellFixture.h
  ShellTestMain.cpp
  StartUpTest.cpp
  TagEditorTabTest.cpp
)
# Widget tests build the window itself; their main makes a QApplication.
target_link_libraries(test_shell PRIVATE corvane_shell_lib)
target_include_directories(test_shell PRIVATE ${CMAKE_CURRENT_LIST_DIR})
