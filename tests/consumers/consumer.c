/* SPDX-License-Identifier: MIT */
/* What an outside C project does with wide_arith: include the installed header, call the C
   functions, one of each kind. */
#include <stdint.h>
#include <stdio.h>
#include <wide_arith/wide_arith.h>

int main(void) {
  /* A 90 kHz timestamp of 1.5 s in nanoseconds, and a 1 ns timeout in whole 90 kHz ticks, which
     truncation would make 0 */
  const int64_t ns = wide_arith_prodquo(135000, 1000000000, 90000);
  const int64_t ticks =
      wide_arith_prodquo_rounded(1, 90000, 1000000000, WIDE_ARITH_TOWARD_POSITIVE);
  int64_t q = 0;
  int64_t r = 0;
  const wide_arith_status status =
      wide_arith_prodquo_with_remainder(&q, &r, 7, 48000, 90000, WIDE_ARITH_TOWARD_NEGATIVE);
  const wide_arith_status zero = wide_arith_checked_prodquo(&q, 1, 1, 0, WIDE_ARITH_TOWARD_ZERO);
  printf("wide_arith %s (header %s): %lld ns, %lld tick, 7 ticks = %lld samples + %lld/90000\n",
         wide_arith_version(), WIDE_ARITH_VERSION, (long long)ns, (long long)ticks, (long long)q,
         (long long)r);
  return ns == 1500000000 && ticks == 1 && status == WIDE_ARITH_OK && q == 3 && r == 66000 &&
                 zero == WIDE_ARITH_ZERO_DIVISOR && wide_arith_mulshr64(3, 1, 1) == 1
             ? 0
             : 1;
}
