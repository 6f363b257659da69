target_link_libraries(${target} PRIVATE corvane_shell_lib)
