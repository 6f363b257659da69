# Every target links corvane_options, so language level, warnings, strict Qt string
# handling and the sanitizers are decided in this one place.
add_library(corvane_options INTERFACE)
target_compile_features(corvane_options INTERFACE cxx_std_20)
set(CMAKE_CXX_EXTENSIONS OFF)
# Beyond the usual set: shadowed names, silent narrowing and sign changes, C casts, hidden
# overloads and casts that drop const are each a way a rule goes quietly wrong.
target_compile_options(corvane_options INTERFACE -Wall -Wextra -pedantic
  -Wshadow -Wconversion -Wsign-conversion -Wold-style-cast -Woverloaded-virtual
  -Wnon-virtual-dtor -Wcast-qual)
# The test build (scripts/test.sh) treats every warning as an error, so none creeps in.
option(CORVANE_WERROR "Treat compiler warnings as errors" OFF)
if(CORVANE_WERROR)
  target_compile_options(corvane_options INTERFACE -Werror)
endif()
target_compile_definitions(corvane_options INTERFACE
  QT_NO_KEYWORDS
  CORVANE_VERSION="${PROJECT_VERSION}")

# Strict string handling for the program's own sources: every text is built on purpose.
# Tests leave it out, so that tables of cases can be written with plain literals.
add_library(corvane_strict_qt INTERFACE)
target_compile_definitions(corvane_strict_qt INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_USE_QSTRINGBUILDER)

if(CORVANE_SANITIZE)
  set(_corvane_san -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_compile_options(corvane_options INTERFACE ${_corvane_san})
  target_link_options(corvane_options INTERFACE ${_corvane_san})
endif()

# The fuzzer steers by the coverage of the code it drives, so every library it links is
# instrumented; the fuzzer's own entry point links the fuzzing engine (fuzz/CMakeLists.txt).
if(CORVANE_BUILD_FUZZ)
  target_compile_options(corvane_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
