corvane_test_suite(engine SOURCES
  CFilesTest.cpp
  DecimalTest.cpp
  GridBuilder.h
  NumberingSearchTest.cpp
  NumberingTest.cpp
  ParameterCouplingsTest.cpp
  PreviewRunTest.cpp
  RecipeTest.cpp
  RenamePlanTest.cpp
  RenameSessionTest.cpp
  ResetOnEachFolderTest.cpp
  StepsTest.cpp
)
target_compile_options(test_engine PRIVATE -Wno-missing-field-initializers)
