corvane_test_suite(history SOURCES
  HistoryBatchTest.cpp
  HistoryPruneTest.cpp
  HistoryTrustTest.cpp
)
