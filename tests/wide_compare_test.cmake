# SPDX-License-Identifier: MIT
# wide_compare end to end. Run as:
#   cmake -DPROGRAM=<path> -DEXPECTED=<driver/wide_compare.out> [-DEMULATOR=<words joined by |>]
#         [-DLINE_END=CRLF] [-DCLOSED_STDOUT=OFF] [-DHOSTED=0] -DWORK=<folder> -P <this file>
# Standard output is compared byte for byte, read back from a file: execute_process would turn
# "\r\n" into "\n" and hide which line end the program wrote. LINE_END=CRLF is for targets whose
# text streams end a line with "\r\n" (Windows). HOSTED=0 is for a bare-metal board, which has no
# command line, environment or file descriptors to vary: only the plain run is checked there.
file(READ "${EXPECTED}" expected)
if(LINE_END STREQUAL "CRLF")
  string(REPLACE "\n" "\r\n" expected "${expected}")
endif()
string(HEX "${expected}" expected_hex)

string(REPLACE "|" ";" emulator "${EMULATOR}")
set(run ${emulator} ${PROGRAM})
set(out_file ${WORK}/wide_compare_test.out)

function(check_run label)
  execute_process(COMMAND ${ARGN}
    OUTPUT_FILE ${out_file} ERROR_VARIABLE err RESULT_VARIABLE status)
  file(READ ${out_file} out_hex HEX)
  if(NOT status STREQUAL "0")
    message(SEND_ERROR "${label}: exit status ${status}, want 0; stderr: ${err}")
  endif()
  if(NOT out_hex STREQUAL expected_hex)
    message(SEND_ERROR "${label}: standard output, in hexadecimal\n[${out_hex}]\nwant\n[${expected_hex}]")
  endif()
  if(NOT err STREQUAL "")
    message(SEND_ERROR "${label}: unexpected standard error: ${err}")
  endif()
endfunction()

check_run("plain run" ${run})
if(HOSTED STREQUAL "0")
  return()
endif()
check_run("with arguments" ${run} --help -x 0 "" "two words")
check_run("with a changed environment"
  ${CMAKE_COMMAND} -E env --unset=HOME LC_ALL=C.UTF-8 LANG=de_DE.UTF-8 POSIXLY_CORRECT=1
  WIDE_ARITH=0 ${run})

# Output that cannot be written must not be reported as success: a device that takes nothing, a
# standard output opened for reading only, and a closed one. Each must fail with one line on
# standard error.
function(check_failed_write label)
  execute_process(COMMAND ${ARGN} ERROR_VARIABLE err RESULT_VARIABLE status)
  if(status STREQUAL "0")
    message(SEND_ERROR "${label}: exit status 0, want a failure")
  endif()
  if(NOT err MATCHES "^wide_compare: [^\n]+\n$")
    message(SEND_ERROR "${label}: want one line on standard error, got [${err}]")
  endif()
endfunction()
find_program(SH sh)
if(SH)
  if(EXISTS /dev/full)
    check_failed_write("writing to /dev/full" ${SH} -c "exec \"\$@\" > /dev/full" sh ${run})
  endif()
  check_failed_write("standard output read-only" ${SH} -c "exec \"\$@\" 1< ${out_file}" sh ${run})
  if(NOT CLOSED_STDOUT STREQUAL "OFF")
    check_failed_write("standard output closed" ${SH} -c "exec \"\$@\" >&-" sh ${run})
  endif()
else()
  message(STATUS "no sh here: the failed-write checks are not run")
endif()
