corvane_test_suite(execution SOURCES
  ApplyUndoTest.cpp
  FolderLockTest.cpp
  InPlaceRenameTest.cpp
  RecordTrustTest.cpp
  ItemIdentitiesTest.cpp
  RenameFileTest.cpp
  RenameJournalTest.cpp
  RenameLogTest.cpp
  RenamePlanOnDiskTest.cpp
  RunToEnd.h
  SlicedRunTest.cpp
  Unprivileged.cpp
  Unprivileged.h
)
