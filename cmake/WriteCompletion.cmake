# Writes one shell's completion script as the built corvane-cli prints it:
#   cmake -DPROGRAM=... -DSHELL_NAME=bash -DOUTPUT=... -P WriteCompletion.cmake
# A sanitizer build must not fail here over what it leaks at exit.
set(ENV{ASAN_OPTIONS} "detect_leaks=0")
# The installed scripts describe the options in English, whatever language the build runs in.
set(ENV{LC_ALL} "C.UTF-8")
unset(ENV{LANGUAGE})
execute_process(COMMAND ${PROGRAM} completion ${SHELL_NAME}
                OUTPUT_FILE ${OUTPUT}.new RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  file(REMOVE ${OUTPUT}.new)
  message(FATAL_ERROR "corvane-cli completion ${SHELL_NAME} failed: ${result}")
endif()
file(RENAME ${OUTPUT}.new ${OUTPUT})
