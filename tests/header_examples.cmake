# SPDX-License-Identifier: MIT
# The public header's examples as a test: each is a line of its own in a comment, indented five
# spaces or more, of the form `expression == value`. The C++ ones are compiled as C++ and the C ones
# (wide_arith_...) as C, in order, each line checked where it stands, so that `r == INT64_MIN` reads
# what the line before it stored. Included by tests/CMakeLists.txt; configure runs again when the
# header changes.
set(header ${PROJECT_SOURCE_DIR}/wide_arith/include/wide_arith/wide_arith.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${header})
file(READ ${header} text)
# Brackets in a list element change where CMake splits the list at a ;: hide them.
string(REPLACE "[" "<left-bracket>" text "${text}")
string(REPLACE "]" "<right-bracket>" text "${text}")
string(REGEX MATCHALL "/\\*([^*]|\\*+[^*/])*\\*+/" comments "${text}")
list(JOIN comments "\n" comments)  # no example holds a ;
string(REGEX MATCHALL "\n      *[^\n ][^\n]* == [^\n]*" examples "${comments}")
set(cxx_checks "")
set(c_checks "")
set(language cxx)
foreach(example IN LISTS examples)
  string(REGEX REPLACE " \\*/$" "" example "${example}")
  string(STRIP "${example}" example)
  string(REPLACE "<left-bracket>" "[" example "${example}")
  string(REPLACE "<right-bracket>" "]" example "${example}")
  if(example MATCHES "^wide_arith_")
    set(language c)
  elseif(example MATCHES "^[A-Z]")
    set(language cxx)
  endif()
  string(APPEND ${language}_checks "  CHECK(${example});\n")
endforeach()
if(NOT cxx_checks OR NOT c_checks)
  message(FATAL_ERROR "no examples of both kinds found in ${header}")
endif()
set(generated ${CMAKE_CURRENT_BINARY_DIR}/generated)
set(check_macro "#define CHECK(x) ((x) ? (void)++*passed : (void)(++*failed, printf(\"FAILED: %s\\n\", #x)))")
file(CONFIGURE OUTPUT ${generated}/examples.cpp CONTENT "// Generated from wide_arith.h
#include <cinttypes>
#include <cstdio>
#include <wide_arith/wide_arith.h>
using namespace wide_arith;
using std::printf;
${check_macro}
extern \"C\" void c_examples(long* passed, long* failed);
int main() {
  long count[2] = {0, 0};
  long* passed = &count[0];
  long* failed = &count[1];
  std::int64_t r = 0;
  std::uint64_t u = 0;
  QuotientRemainder qr{};
  UQuotientRemainder uqr{};
  const std::int64_t ticks[4] = {0, 1, 3003, INT64_MAX};
  std::int64_t ns[4] = {};
  std::size_t first = 0;
${cxx_checks}  (void)r;
  (void)u;
  (void)qr;
  (void)uqr;
  c_examples(passed, failed);
  printf(\"header examples: %ld checked\\n\", *passed + *failed);
  printf(\"%ld passed, %ld failed\\n\", *passed, *failed);
  return *failed == 0 ? 0 : 1;
}
")
file(CONFIGURE OUTPUT ${generated}/examples.c CONTENT "/* Generated from wide_arith.h */
#include <stdio.h>
#include <wide_arith/wide_arith.h>
${check_macro}
void c_examples(long* passed, long* failed);
void c_examples(long* passed, long* failed) {
  int64_t q = 0;
  int64_t r = 0;
  uint64_t u = 0;
  uint64_t v = 0;
  wide_arith_ratio ratio;
  wide_arith_uratio uratio;
  static wide_arith_ratio z; /* made by no init: zero-filled */
  const int64_t ticks[4] = {0, 1, 3003, INT64_MAX};
  int64_t ns[4] = {0};
${c_checks}  (void)q;
  (void)r;
  (void)u;
  (void)v;
  (void)ratio;
  (void)uratio;
}
")
add_executable(header_examples ${generated}/examples.cpp ${generated}/examples.c)
target_link_libraries(header_examples PRIVATE wide_arith::wide_arith
  $<TARGET_NAME_IF_EXISTS:wide_arith_board>)
add_test(NAME wide_arith.h.Examples COMMAND header_examples)
set_tests_properties(wide_arith.h.Examples PROPERTIES
  PASS_REGULAR_EXPRESSION "\n[1-9][0-9]* passed, 0 failed\n")
