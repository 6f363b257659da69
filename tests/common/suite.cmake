corvane_test_suite(common SOURCES
  JsonObjectTest.cpp
  NameBytesTest.cpp
  TerminalTextTest.cpp
)
