# SPDX-License-Identifier: MIT
# A zero divisor without exceptions. Run as:
#   cmake -DPROGRAM=<zero_divisor> [-DEMULATOR=<words joined by |>] [-DEND=abort|trap] \
#     "-DLINE=<the line>" -P <this file>
# The program must fail and print nothing on standard output. Its standard error starts with the
# library's one line, LINE (an emulator may add its own report of the abort after it); built to
# end with abort or trap alone, the library writes nothing there.
string(REPLACE "|" ";" emulator "${EMULATOR}")
execute_process(COMMAND ${emulator} ${PROGRAM}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(status STREQUAL "0")
  message(SEND_ERROR "exit status 0, want a failure; stdout: [${out}]")
endif()
# Run natively, the status names the signal: SIGABRT for message and abort, another for a trap.
if(EMULATOR STREQUAL "" AND NOT WIN32)
  if(END STREQUAL "trap")
    if(status MATCHES "abort")
      message(SEND_ERROR "status [${status}], want the trap's signal, not SIGABRT")
    endif()
  elseif(NOT status MATCHES "abort")
    message(SEND_ERROR "status [${status}], want SIGABRT")
  endif()
endif()
if(NOT out STREQUAL "")
  message(SEND_ERROR "standard output [${out}], want nothing")
endif()
if(END STREQUAL "abort" OR END STREQUAL "trap")
  if(err MATCHES "zero divisor")
    message(SEND_ERROR "standard error [${err}], want no zero-divisor line from the ${END} end")
  endif()
elseif(NOT err MATCHES "^${LINE}\n")
  message(SEND_ERROR "standard error [${err}], want it to start with the zero-divisor line")
endif()
message(STATUS "zero divisor: exit status ${status}; standard error: ${err}")
