/* SPDX-License-Identifier: MIT */
/* Calls one C function without a status, WIDE_ARITH_TEST_FUNCTION (1, 2 or 3), with a zero
   divisor: however the library was compiled, the call must end the program, as a build without
   exceptions does, and never return. */
#include <stdio.h>
#include <wide_arith/wide_arith.h>

int main(void) {
  /* Read through a volatile, so that nothing about the divisor is known when compiling. */
  volatile int64_t zero = 0;
  const int64_t c = zero;
  int64_t result = 0;
#if WIDE_ARITH_TEST_FUNCTION == 1
  result = wide_arith_prodquo(7, 3, c);
#elif WIDE_ARITH_TEST_FUNCTION == 2
  result = wide_arith_prodquo_rounded(7, 3, c, WIDE_ARITH_TIES_TO_EVEN);
#elif WIDE_ARITH_TEST_FUNCTION == 3
  result = wide_arith_saturating_prodquo(7, 3, c, WIDE_ARITH_TOWARD_POSITIVE);
#else
#error "WIDE_ARITH_TEST_FUNCTION names no function"
#endif
  printf("returned %lld for a zero divisor\n", (long long)result);
  return 0;
}
