# SPDX-License-Identifier: MIT
# A zero divisor without exceptions. Run as:
#   cmake -DPROGRAM=<zero_divisor> [-DEMULATOR=<words joined by |>] -P <this file>
# The program must fail, print nothing on standard output, and start its standard error with the
# library's one line (an emulator may add its own report of the abort after it).
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status STREQUAL "0")
  message(SEND_ERROR "exit status 0, want a failure; stdout: [${out}]")
endif()
if(NOT out STREQUAL "")
  message(SEND_ERROR "standard output [${out}], want nothing")
endif()
if(NOT err MATCHES "^wide_arith::Prodquo: zero divisor\n")
  message(SEND_ERROR "standard error [${err}], want it to start with the zero-divisor line")
endif()
message(STATUS "zero divisor: exit status ${status}; standard error: ${err}")
