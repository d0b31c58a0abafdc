# SPDX-License-Identifier: MIT
# wide_compare end to end. Run as: cmake -DPROGRAM=<path> [-DEMULATOR=<program>] -P <this file>
set(expected "Plain result: \t\t00000000 00000001\nProdquo result: \t38E38E38 E38E38E2\nMulShr64 result: \t38E38E38 E38E38E2\n")

function(check_run label)
  execute_process(COMMAND ${ARGN}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status STREQUAL "0")
    message(SEND_ERROR "${label}: exit status ${status}, want 0; stderr: ${err}")
  endif()
  if(NOT out STREQUAL expected)
    message(SEND_ERROR "${label}: standard output\n[${out}]\nwant\n[${expected}]")
  endif()
  if(NOT err STREQUAL "")
    message(SEND_ERROR "${label}: unexpected standard error: ${err}")
  endif()
endfunction()

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(run ${emulator} ${PROGRAM})
check_run("plain run" ${run})
check_run("with arguments" ${run} --help -x 0 "" "two words")
check_run("with a changed environment"
  ${CMAKE_COMMAND} -E env --unset=HOME LC_ALL=C.UTF-8 LANG=de_DE.UTF-8 POSIXLY_CORRECT=1
  WIDE_ARITH=0 ${run})

# A device that takes no output: the lost lines must not be reported as success.
if(EXISTS /dev/full)
  execute_process(COMMAND ${run}
    OUTPUT_FILE /dev/full ERROR_VARIABLE err RESULT_VARIABLE status)
  if(status STREQUAL "0")
    message(SEND_ERROR "writing to /dev/full: exit status 0, want a failure")
  endif()
  if(NOT err MATCHES "^wide_compare: [^\n]+\n$")
    message(SEND_ERROR "writing to /dev/full: want one line on standard error, got [${err}]")
  endif()
else()
  message(STATUS "no /dev/full here: the write-failure check is not run")
endif()
