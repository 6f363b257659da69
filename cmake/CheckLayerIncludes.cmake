# Checks one core layer's folder (cmake -P, see CoreLayers.cmake): every source is listed, and
# every quoted include names the layer itself or one of the layers allowed below it.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" listed "${LISTED}")
string(REPLACE "," ", " allowed_text "${ALLOWED}")

set(faults)
file(GLOB_RECURSE sources RELATIVE ${FOLDER} ${FOLDER}/*.cpp ${FOLDER}/*.h)
foreach(source IN LISTS sources)
  if(NOT source IN_LIST listed)
    list(APPEND faults "${LAYER}/${source} is not in the list of ${FOLDER}/CMakeLists.txt")
  endif()
  file(STRINGS ${FOLDER}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]*" folder "${header}")
    if(NOT header MATCHES "/" OR NOT folder IN_LIST allowed)
      list(APPEND faults
        "${LAYER}/${source} includes \"${header}\": ${LAYER} may include only ${allowed_text} (as \"layer/File.h\")")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Core layer ${LAYER}:\n  ${text}")
endif()
