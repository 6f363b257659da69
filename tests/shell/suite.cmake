target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/shell)
