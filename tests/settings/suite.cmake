corvane_test_suite(settings SOURCES
  ColorValuesTest.cpp
  GridStylesTest.cpp
  IniFileTest.cpp
  LoadSettingsTest.cpp
  SaveSettingsTest.cpp
  SettingsLocationTest.cpp
  StateFolderTest.cpp
)
