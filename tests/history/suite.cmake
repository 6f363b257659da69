corvane_test_suite(history SOURCES
  HistoryBatchTest.cpp
  HistoryListingTest.cpp
  HistoryPruneTest.cpp
  HistoryTrustTest.cpp
  UnrecordedCopiesTest.cpp
)
