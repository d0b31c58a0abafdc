/* SPDX-License-Identifier: MIT */
/* What the C test checks the C functions against: the tests' oracle, operand sets and edge rows,
   behind a C interface (c_reference.cpp), so that the test itself is plain C. */
#ifndef WIDE_ARITH_TESTS_C_REFERENCE_H_
#define WIDE_ARITH_TESTS_C_REFERENCE_H_

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* One operand set: a·b/c and a·b/2^n, and the mode to round them in. */
typedef struct c_reference_set {
  int64_t a, b, c;
  uint8_t n;
  int rounding;
} c_reference_set;

/* What each kind of form must give, from the oracle. */
typedef struct c_reference_want {
  int64_t wrapped;
  int overflow;
  int64_t saturated;
  int64_t remainder; /* Prodquo's only */
} c_reference_want;

/* The edge rows of the hosted tests in every mode, then the differential run's operand sets
   (random, and made at rounding edges), each with a mode; index 0 to count - 1. */
long c_reference_rows(void);
void c_reference_row(long index, c_reference_set* set);
void c_reference_differential(long index, c_reference_set* set);

/* c must not be 0. */
void c_reference_prodquo(const c_reference_set* set, c_reference_want* want);
void c_reference_mulshr64(const c_reference_set* set, c_reference_want* want);

/* The same for the unsigned functions, on the set's bit patterns; the remainder modulo 2^64. */
typedef struct c_reference_uwant {
  uint64_t wrapped;
  int overflow;
  uint64_t saturated;
  uint64_t remainder;
} c_reference_uwant;

/* The unsigned edge rows in every mode, as bit patterns; index 0 to count - 1. */
long c_reference_urows(void);
void c_reference_urow(long index, c_reference_set* set);

/* c must not be 0. */
void c_reference_uprodquo(const c_reference_set* set, c_reference_uwant* want);
void c_reference_umulshr64(const c_reference_set* set, c_reference_uwant* want);

#ifdef __cplusplus
}
#endif

#endif /* WIDE_ARITH_TESTS_C_REFERENCE_H_ */
