/* SPDX-License-Identifier: MIT */
/* The public header compiled as C, pedantic, warnings as errors: it must declare the C interface
   and nothing that C cannot read. */
#include <wide_arith/wide_arith.h>

int64_t c_header_uses_every_declaration(int64_t a, int64_t b, int64_t c, uint8_t n) {
  int64_t q = 0;
  int64_t r = 0;
  const wide_arith_rounding mode = WIDE_ARITH_TIES_TO_EVEN;
  const int statuses = (int)wide_arith_checked_prodquo(&q, a, b, c, mode) +
                       (int)wide_arith_checked_mulshr64(&q, a, b, n, mode) +
                       (int)wide_arith_prodquo_with_remainder(&q, &r, a, b, c, mode);
  return wide_arith_prodquo(a, b, c) + wide_arith_mulshr64(a, b, n) +
         wide_arith_prodquo_rounded(a, b, c, mode) + wide_arith_mulshr64_rounded(a, b, n, mode) +
         wide_arith_saturating_prodquo(a, b, c, mode) +
         wide_arith_saturating_mulshr64(a, b, n, mode) + q + r + (statuses == WIDE_ARITH_OK) +
         (wide_arith_version()[0] != '\0');
}
