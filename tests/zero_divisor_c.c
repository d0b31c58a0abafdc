/* SPDX-License-Identifier: MIT */
/* Calls wide_arith_prodquo with a zero divisor from C: however the library was compiled, the call
   must end the program, as a build without exceptions does, and never return. */
#include <stdio.h>
#include <wide_arith/wide_arith.h>

int main(int argc, char** argv) {
  /* The divisor depends on the command line, so that nothing about it is known when compiling. */
  const int64_t result = wide_arith_prodquo(7, 3, (int64_t)argc - 1);
  (void)argv;
  printf("wide_arith_prodquo returned %lld for a zero divisor\n", (long long)result);
  return 0;
}
