corvane_test_suite(tags SOURCES
  CaptureTimeTest.cpp
  CodePage1252Test.cpp
  GenreTableTest.cpp
  Id3v1TestSupport.h
  Id3v2FormatTest.cpp
  Id3v2TestSupport.h
  MaskEditorTest.cpp
  RegularFileTest.cpp
  ReplacementFileTest.cpp
  SetTagCommandTest.cpp
  SystemCallRefusal.h
  TagDisplayTest.cpp
  TagWriteSafetyTest.cpp
  cMP3ID3v1Test.cpp
  cMP3ID3v2ReadTest.cpp
  cMP3ID3v2WriteTest.cpp
)
# Tags written by the system are read back with an independent reader.
find_package(PkgConfig REQUIRED)
pkg_check_modules(TAGLIB REQUIRED IMPORTED_TARGET taglib)
target_link_libraries(test_tags PRIVATE PkgConfig::TAGLIB)
