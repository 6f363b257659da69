corvane_test_suite(methods SOURCES
  DateTest.cpp
  Id3MaskTest.cpp
  InsertDeleteTest.cpp
  ListTest.cpp
  MethodFixture.h
  PrefixSuffixGeneralTest.cpp
  RegexReplaceTest.cpp
  ReplaceTest.cpp
)
