/* SPDX-License-Identifier: MIT */
/* Passes a literal NULL where the header says a pointer must not be null: the compiler must warn
   (a test builds this file and reads the warning). */
#include <stddef.h>
#include <wide_arith/wide_arith.h>

int nonnull_misuse(void) {
  int64_t q = 0;
  return (int)wide_arith_checked_prodquo(NULL, 7, 1, 2, WIDE_ARITH_TOWARD_ZERO) +
         (int)wide_arith_prodquo_with_remainder(&q, NULL, 7, 1, 2, WIDE_ARITH_TOWARD_ZERO);
}
