corvane_test_suite(history SOURCES
  HistoryPruneTest.cpp
  HistoryTrustTest.cpp
)
