# Runs the real cardmerge binary and checks its exit code and output; for CTest:
#   cmake -DBINARY=... -DARGS="a|b" [-DDATA_DIR=...] -DEXPECT_EXIT=N [-DEXPECT_STDOUT="x|y"]
#         [-DEXPECT_STDERR="x|y"] [-DEXPECT_EMPTY_STDOUT=ON] -P run_cardmerge.cmake
# Lists are separated by "|" so they pass through add_test untouched. DATA_DIR is emptied
# first, so every run starts as a fresh install.
if(DATA_DIR)
  file(REMOVE_RECURSE "${DATA_DIR}")
endif()
string(REPLACE "|" ";" args "${ARGS}")
execute_process(COMMAND "${BINARY}" ${args}
  RESULT_VARIABLE exit_code OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
message(STATUS "exit code: ${exit_code}\nstdout:\n${out}\nstderr:\n${err}")

if(NOT exit_code STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "expected exit code ${EXPECT_EXIT}, got ${exit_code}")
endif()
foreach(stream stdout stderr)
  string(TOUPPER "${stream}" upper)
  set(text "${out}")
  if(stream STREQUAL "stderr")
    set(text "${err}")
  endif()
  string(REPLACE "|" ";" wanted "${EXPECT_${upper}}")
  foreach(piece IN LISTS wanted)
    string(FIND "${text}" "${piece}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${stream} lacks: ${piece}")
    endif()
  endforeach()
endforeach()
if(EXPECT_EMPTY_STDOUT AND NOT out STREQUAL "")
  message(FATAL_ERROR "expected no output on stdout")
endif()
