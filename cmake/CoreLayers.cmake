# A core layer: one library of the sources in its folder, linking the layers below it. Before
# the library builds, its folder is checked (SourceCheck.cmake): every file is listed and
# includes headers of its own layer and of the layers below only, and no two of its units
# include each other. So an upward include or a circle fails the build with a message that
# names the files, rather than working until it makes a loop.
#
#   corvane_core_layer(engine BELOW files settings tags discovery SOURCES a.cpp a.h ...)
#
# "common" lies below every layer and need not be named.
function(corvane_core_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "BELOW;SOURCES")
  set(target corvane_${name})
  set(below ${arg_BELOW})
  if(NOT name STREQUAL "common")
    list(PREPEND below common)
  endif()

  list(FILTER arg_SOURCES INCLUDE REGEX ".")
  set(compiled ${arg_SOURCES})
  list(FILTER compiled INCLUDE REGEX "\\.cpp$")
  if(compiled)
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PRIVATE corvane_strict_qt)
    set(scope PUBLIC)
  else()
    add_library(${target} INTERFACE ${arg_SOURCES})
    set(scope INTERFACE)
  endif()
  target_include_directories(${target} ${scope} ${PROJECT_SOURCE_DIR}/src/core)
  target_link_libraries(${target} ${scope} Qt6::Core corvane_options)
  foreach(layer IN LISTS below)
    target_link_libraries(${target} ${scope} corvane_${layer})
  endforeach()

  corvane_check_sources(${target} FOLDER ${CMAKE_CURRENT_SOURCE_DIR} SOURCES ${arg_SOURCES}
                        LAYER ${name} ALLOWED ${name} ${below} NO_CIRCLES)
endfunction()
