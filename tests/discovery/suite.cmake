corvane_test_suite(discovery SOURCES
  ColumnSettingsTest.cpp
  FileGridTest.cpp
  FileTypeNamesTest.cpp
  FilterPatternsTest.cpp
  FolderListingTest.cpp
  ListingValuesTest.cpp
  ListingWithoutDetailsTest.cpp
  ModifiedTimeTextTest.cpp
  NaturalOrderTest.cpp
  OpenRequestTest.cpp
  PathRowsTest.cpp
  TypedAddressTest.cpp
)
