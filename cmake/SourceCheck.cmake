# Sources are listed by hand, so that a stray file never slips into a build. This check keeps
# the lists honest: before a target builds, every .cpp, .h and .ui under its folder must be in its
# list, so a file left out (a test that would never run, a unit that would never be checked)
# stops the build instead of going unnoticed. Two rules about includes can be checked as well:
#
#   LAYER name ALLOWED layer...   a core layer: every include of a core header, quoted or in
#                                 angle brackets, names the layer itself or one of the layers
#                                 allowed below it ("layer/File.h")
#   NO_CIRCLES                    no two units of the folder (X.h with X.cpp) include each
#                                 other, directly or through others
#
# The check runs on every build; it reads only the folder's own files and takes a moment.
function(corvane_check_sources target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "NO_CIRCLES" "FOLDER;LAYER" "SOURCES;ALLOWED")
  string(REPLACE ";" "," listed "${arg_SOURCES}")
  string(REPLACE ";" "," allowed "${arg_ALLOWED}")
  set(options -DFOLDER=${arg_FOLDER} -DLISTED=${listed})
  if(arg_LAYER)
    list(APPEND options -DLAYER=${arg_LAYER} -DALLOWED=${allowed})
  endif()
  if(arg_NO_CIRCLES)
    list(APPEND options -DNO_CIRCLES=ON)
  endif()
  add_custom_target(${target}_sources
    COMMAND ${CMAKE_COMMAND} ${options} -P ${PROJECT_SOURCE_DIR}/cmake/CheckSources.cmake
    VERBATIM)
  add_dependencies(${target} ${target}_sources)
endfunction()
