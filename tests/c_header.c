/* SPDX-License-Identifier: MIT */
/* The public header compiled as C, pedantic, warnings as errors: it must declare the C interface
   and nothing that C cannot read. */
#include <wide_arith/wide_arith.h>

/* Calls the C interface's signed and unsigned functions in one body, so that a missing prototype
   or a mismatched pointer type stops the build. The status-returning calls are summed first, then
   the unsigned value-returning ones, then the signed ones; what the calls write goes through
   shared locals, most of which feed the returned sum, so the compiler sees them used. The number
   returned has no meaning of its own. */
int64_t c_header_uses_every_declaration(int64_t a, int64_t b, int64_t c, uint8_t n) {
  int64_t q = 0;
  int64_t r = 0;
  uint64_t u = 0;
  uint64_t v = 0;
  /* Declared by value, which compiles only if the header defines both structs in full; a forward
     declaration would not be enough. */
  wide_arith_ratio ratio;
  wide_arith_uratio uratio;
  /* Two elements, matching the count of 2 given to the array forms below, which get the same array
     in both array arguments. */
  int64_t qs[2] = {0, 0};
  uint64_t us[2] = {0, 0};
  /* The array forms that check take its address, so it must be exactly size_t, a type that reaches
     this file only through the header. */
  size_t first = 0;
  const wide_arith_rounding mode = WIDE_ARITH_TIES_TO_EVEN;
  /* Each status is cast so that the sum is plain int arithmetic. Pointer arguments are the strict
     part of these calls: integers convert silently to the parameter type, but an incompatible
     pointer is diagnosed. */
  const int statuses = (int)wide_arith_checked_prodquo(&q, a, b, c, mode) +
                       (int)wide_arith_checked_mulshr64(&q, a, b, n, mode) +
                       (int)wide_arith_prodquo_with_remainder(&q, &r, a, b, c, mode) +
                       (int)wide_arith_ratio_init(&ratio, b, c) +
                       (int)wide_arith_ratio_checked_prodquo(&q, &ratio, a, mode) +
                       (int)wide_arith_ratio_prodquo_with_remainder(&q, &r, &ratio, a, mode) +
                       (int)wide_arith_checked_uprodquo(&u, 1, 2, 3, mode) +
                       (int)wide_arith_checked_umulshr64(&u, 1, 2, n, mode) +
                       (int)wide_arith_uprodquo_with_remainder(&u, &v, 1, 2, 3, mode) +
                       (int)wide_arith_uratio_init(&uratio, 2, 3) +
                       (int)wide_arith_uratio_checked_uprodquo(&u, &uratio, 1, mode) +
                       (int)wide_arith_uratio_uprodquo_with_remainder(&u, &v, &uratio, 1, mode) +
                       (int)wide_arith_ratio_prodquo_n(qs, &ratio, qs, 2, mode) +
                       (int)wide_arith_ratio_saturating_prodquo_n(qs, &ratio, qs, 2, mode) +
                       (int)wide_arith_ratio_checked_prodquo_n(qs, &first, &ratio, qs, 2, mode) +
                       (int)wide_arith_uratio_uprodquo_n(us, &uratio, us, 2, mode) +
                       (int)wide_arith_uratio_saturating_uprodquo_n(us, &uratio, us, 2, mode) +
                       (int)wide_arith_uratio_checked_uprodquo_n(us, &first, &uratio, us, 2, mode) +
                       (int)wide_arith_checked_muladddiv(&q, a, b, 1, c, mode) +
                       (int)wide_arith_muladddiv_with_remainder(&q, &r, a, b, 1, c, mode) +
                       (int)wide_arith_checked_umuladddiv(&u, 1, 2, 3, 4, mode) +
                       (int)wide_arith_umuladddiv_with_remainder(&u, &v, 1, 2, 3, 4, mode);
  /* Unsigned addition wraps modulo 2^64, so large results cannot overflow here. */
  u += wide_arith_uprodquo(1, 2, 3) + wide_arith_umulshr64(1, 2, n) +
       wide_arith_uprodquo_rounded(1, 2, 3, mode) + wide_arith_umulshr64_rounded(1, 2, n, mode) +
       wide_arith_saturating_uprodquo(1, 2, 3, mode) +
       wide_arith_saturating_umulshr64(1, 2, n, mode) + wide_arith_uratio_uprodquo(&uratio, 1) +
       wide_arith_uratio_uprodquo_rounded(&uratio, 1, mode) +
       wide_arith_uratio_saturating_uprodquo(&uratio, 1, mode) + wide_arith_umuladddiv(1, 2, 3, 4) +
       wide_arith_umuladddiv_rounded(1, 2, 3, 4, mode) +
       wide_arith_saturating_umuladddiv(1, 2, 3, 4, mode);
  /* The unsigned sums are cast back to int64_t as a whole; left unsigned, they would turn the rest
     of this signed sum into uint64_t. Both comparisons add 0 or 1. */
  return wide_arith_prodquo(a, b, c) + wide_arith_mulshr64(a, b, n) +
         wide_arith_prodquo_rounded(a, b, c, mode) + wide_arith_mulshr64_rounded(a, b, n, mode) +
         wide_arith_saturating_prodquo(a, b, c, mode) +
         wide_arith_saturating_mulshr64(a, b, n, mode) + wide_arith_ratio_prodquo(&ratio, a) +
         wide_arith_ratio_prodquo_rounded(&ratio, a, mode) +
         wide_arith_ratio_saturating_prodquo(&ratio, a, mode) + wide_arith_muladddiv(a, b, 1, c) +
         wide_arith_muladddiv_rounded(a, b, 1, c, mode) +
         wide_arith_saturating_muladddiv(a, b, 1, c, mode) + q + r + (int64_t)(u + v) +
         (statuses == WIDE_ARITH_OK) + (wide_arith_version()[0] != '\0') + qs[1] +
         (int64_t)(us[1] + first);
}
