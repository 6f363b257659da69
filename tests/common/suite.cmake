corvane_test_suite(common SOURCES
  JsonObjectTest.cpp
  NameBytesTest.cpp
  TerminalTextTest.cpp
  TranslationsCompleteTest.cpp
)
# The translation check runs lupdate over the sources, as scripts/translations.sh does.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)
target_compile_definitions(test_common PRIVATE
  CORVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
  CORVANE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>")
