# SPDX-License-Identifier: MIT
# The C functions that can meet a zero divisor and have no status to report it, read from the
# public header: each returns int64_t or uint64_t, and takes a divisor c or a ratio. For each, a
# program that calls it with c = 0, or with a zero-filled ratio that no init made, and must not
# return. Sets zero_divisor_functions (the names without wide_arith_) and zero_divisor_sources
# (the folder of the programs, one <name>.c each). Included by tests/CMakeLists.txt; configure
# runs again when the header changes.
set(header ${PROJECT_SOURCE_DIR}/wide_arith/include/wide_arith/wide_arith.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(READ ${header} text)
string(REGEX REPLACE "[ \n]+" " " text "${text}")
string(REGEX MATCHALL "WIDE_ARITH_API u?int64_t wide_arith_[a-z0-9_]+\\([^)]*\\)" declarations
  "${text}")
set(zero_divisor_functions "")
set(zero_divisor_sources ${CMAKE_CURRENT_BINARY_DIR}/zero_divisor_c)
foreach(declaration IN LISTS declarations)
  string(REGEX MATCH "wide_arith_([a-z0-9_]+)\\(([^)]*)\\)" _ "${declaration}")
  set(name ${CMAKE_MATCH_1})
  string(REPLACE "," ";" parameters "${CMAKE_MATCH_2}")
  set(arguments "")
  set(meets_zero OFF)
  foreach(parameter IN LISTS parameters)
    string(STRIP "${parameter}" parameter)
    if(parameter MATCHES "^(u?int64_t) c$")
      list(APPEND arguments "(${CMAKE_MATCH_1})zero")
      set(meets_zero ON)
    elseif(parameter STREQUAL "const wide_arith_ratio* ratio")
      list(APPEND arguments "&never_made")
      set(meets_zero ON)
    elseif(parameter STREQUAL "const wide_arith_uratio* ratio")
      list(APPEND arguments "&never_made_unsigned")
      set(meets_zero ON)
    elseif(parameter STREQUAL "wide_arith_rounding r")
      list(APPEND arguments "WIDE_ARITH_TIES_TO_EVEN")
    elseif(parameter MATCHES "^u?int(64|8)_t [a-z]+$")
      list(APPEND arguments "7")
    else()
      message(FATAL_ERROR "wide_arith_${name}: no argument for the parameter '${parameter}'")
    endif()
  endforeach()
  if(NOT meets_zero)
    continue()  # a shift: no divisor
  endif()
  list(JOIN arguments ", " arguments)
  list(APPEND zero_divisor_functions ${name})
  file(CONFIGURE OUTPUT ${zero_divisor_sources}/${name}.c CONTENT "/* Generated from wide_arith.h */
/* wide_arith_${name} with a zero divisor: however the library was compiled, the call must end
   the program, as a build without exceptions does, and never return. */
#include <stdio.h>
#include <wide_arith/wide_arith.h>

int main(void) {
  static wide_arith_ratio never_made;
  static wide_arith_uratio never_made_unsigned;
  /* Read through a volatile, so that nothing about the divisor is known when compiling. */
  volatile int zero = 0;
  const long long result = (long long)wide_arith_${name}(${arguments});
  (void)zero;
  (void)never_made;
  (void)never_made_unsigned;
  printf(\"returned %lld for a zero divisor\\n\", result);
  return 0;
}
" @ONLY)
endforeach()
list(LENGTH zero_divisor_functions count)
if(count LESS 12)
  message(FATAL_ERROR "${count} C functions without a status that meet a zero divisor found in "
    "${header}: its declarations are not read as this file expects")
endif()
