/* SPDX-License-Identifier: MIT */
/* The C interface from C: every function on the edge rows in every mode and on the differential
   run's operand sets, against the oracle, statuses and untouched outputs included. Prints each
   failure, then "N passed, M failed" as its closing line. */
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <wide_arith/wide_arith.h>

#include "c_reference.h"

#ifndef WIDE_ARITH_C_TEST_CASES
/* Default number of differential operand sets. A definition given on the compiler's command line
   replaces it, so a slow target can run fewer. Every set goes through both check_set and
   check_uset, so the run time grows with it. */
#define WIDE_ARITH_C_TEST_CASES 200000
#endif

/* Both count single checks, not operand sets: one set adds many. Only expect changes them, and
   main turns failed into the exit status. */
static long passed;
static long failed;

/* Records one check and never stops the run. got and want arrive as 64-bit patterns, so a signed
   result is shown in two's complement: -3 prints as 0xfffffffffffffffd. The set s serves only to
   print the operands that reproduce the failure. */
static void expect(int ok, const char* what, const c_reference_set* s, uint64_t got,
                   uint64_t want) {
  if (ok) {
    ++passed;
    return;
  }
  /* The count goes up before the test, so failures 1 to 10 are printed and from the 11th on they
     are only counted. The total at the end still includes them. */
  if (++failed <= 10) {
    /* The casts make each argument the exact type its conversion reads, whatever type uint64_t and
       int64_t stand for on this target. */
    printf("FAILED: %s(%#llx, %#llx, %#llx, n=%u, rounding %d) gave %#llx, want %#llx\n", what,
           (unsigned long long)s->a, (unsigned long long)s->b, (unsigned long long)s->c,
           (unsigned)s->n, s->rounding, (unsigned long long)got, (unsigned long long)want);
  }
}
/* Compares in the arguments' own types and converts to uint64_t only for the report. got and want
   are each evaluated twice, so a call under test runs twice per check and must give the same both
   times. An output must therefore be read in a later statement, not in the one whose call stores
   it, since the order of evaluation within the argument list is unspecified. */
#define EXPECT_EQ(what, s, got, want) \
  expect((got) == (want), what, s, (uint64_t)(got), (uint64_t)(want))

/* Every output is given this value as it is passed, so that a call which fails to store one
   cannot pass on what an earlier call left there; a call that must leave it alone leaves this. */
#define UNSET 0x5A5A5A5A5A5A5A5AULL
/* Returns its argument so that it can stand inside the call under test. As EXPECT_EQ evaluates
   that call twice, each of the two gets a freshly filled output. UNSET has its top bit clear, so
   it fits int64_t unchanged. */
static int64_t* fresh(int64_t* output) {
  *output = (int64_t)UNSET;
  return output;
}
/* The same for unsigned outputs: int64_t* and uint64_t* are different pointer types in C, so one
   helper cannot serve both. */
static uint64_t* ufresh(uint64_t* output) {
  *output = UNSET;
  return output;
}

/* Runs one set through the signed functions. The quotient forms depend on whether c is zero; the
   shift forms at the end run either way. q and rem are shared by all the checks, so each value
   check must directly follow the status check whose call filled them. */
static void check_set(const c_reference_set* s) {
  /* The set carries the mode as a plain int, because c_reference.h does not include the library's
     header. It has to be a valid mode here, as no check below expects a bad-rounding status. */
  const wide_arith_rounding r = (wide_arith_rounding)s->rounding;
  c_reference_want want;
  int64_t q = 0;
  int64_t rem = 0;
  wide_arith_ratio ratio;
  /* The oracle's quotient must not be asked for with c = 0, so this test has to come before the
     call to it. */
  if (s->c != 0) {
    c_reference_prodquo(s, &want);
    /* This form takes no mode, so its result can be compared with want only when want was rounded
       toward zero. */
    if (r == WIDE_ARITH_TOWARD_ZERO) {
      EXPECT_EQ("wide_arith_prodquo", s, wide_arith_prodquo(s->a, s->b, s->c), want.wrapped);
    }
    EXPECT_EQ("wide_arith_prodquo_rounded", s, wide_arith_prodquo_rounded(s->a, s->b, s->c, r),
              want.wrapped);
    /* Wrapped and saturated differ only on overflow. With a = INT64_MIN, b = 1 and c = -1 the
       quotient is 2^63, which wraps to INT64_MIN but is clamped to INT64_MAX. */
    EXPECT_EQ("wide_arith_saturating_prodquo", s,
              wide_arith_saturating_prodquo(s->a, s->b, s->c, r), want.saturated);
    EXPECT_EQ("wide_arith_checked_prodquo's status", s,
              wide_arith_checked_prodquo(fresh(&q), s->a, s->b, s->c, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    /* Checked whatever the status was: on overflow the wrapped quotient must still have been
       stored, unlike with a zero divisor, where the output stays UNSET. */
    EXPECT_EQ("wide_arith_checked_prodquo", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's status", s,
              wide_arith_prodquo_with_remainder(fresh(&q), fresh(&rem), s->a, s->b, s->c, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's quotient", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's remainder", s, rem, want.remainder);
    /* the same through a ratio made of b and c */
    EXPECT_EQ("wide_arith_ratio_init", s, wide_arith_ratio_init(&ratio, s->b, s->c), WIDE_ARITH_OK);
    /* From here on the calls read the ratio made just above, so its init has to stay first. The
       wants are those of the direct forms, which makes both routes answer to the same oracle
       result. */
    if (r == WIDE_ARITH_TOWARD_ZERO) {
      EXPECT_EQ("wide_arith_ratio_prodquo", s, wide_arith_ratio_prodquo(&ratio, s->a),
                want.wrapped);
    }
    EXPECT_EQ("wide_arith_ratio_prodquo_rounded", s,
              wide_arith_ratio_prodquo_rounded(&ratio, s->a, r), want.wrapped);
    EXPECT_EQ("wide_arith_ratio_saturating_prodquo", s,
              wide_arith_ratio_saturating_prodquo(&ratio, s->a, r), want.saturated);
    EXPECT_EQ("wide_arith_ratio_checked_prodquo's status", s,
              wide_arith_ratio_checked_prodquo(fresh(&q), &ratio, s->a, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_ratio_checked_prodquo", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_ratio_prodquo_with_remainder's status", s,
              wide_arith_ratio_prodquo_with_remainder(fresh(&q), fresh(&rem), &ratio, s->a, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_ratio_prodquo_with_remainder's quotient", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_ratio_prodquo_with_remainder's remainder", s, rem, want.remainder);
  } else {
    /* the status forms refuse, and leave their outputs alone */
    EXPECT_EQ("wide_arith_checked_prodquo's status", s,
              wide_arith_checked_prodquo(fresh(&q), s->a, s->b, 0, r), WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's status", s,
              wide_arith_prodquo_with_remainder(fresh(&q), fresh(&rem), s->a, s->b, 0, r),
              WIDE_ARITH_ZERO_DIVISOR);
    /* The call just above had both outputs filled with UNSET, so a store to either one shows here.
       The comparison itself is the value under test: a failure reads as gave 0, want 1. */
    EXPECT_EQ("untouched outputs", s, q == (int64_t)UNSET && rem == (int64_t)UNSET, 1);
    /* a ratio with c = 0 is refused, and left alone */
    memset(&ratio, 0x5A, sizeof ratio);
    EXPECT_EQ("wide_arith_ratio_init's status", s, wide_arith_ratio_init(&ratio, s->b, 0),
              WIDE_ARITH_ZERO_DIVISOR);
    /* Every byte was set to 0x5A, so the first word reads the same in either byte order. This
       reaches into a private member of the ratio and has to follow the library if its layout
       changes. */
    EXPECT_EQ("untouched ratio", s, (int64_t)ratio.wide_arith_private_[0],
              (int64_t)0x5A5A5A5A5A5A5A5AULL);
  }
  /* a·b/2^n does not involve c, so this half also runs for sets with c = 0. want is overwritten
     here, and its remainder has no meaning for the shift. */
  c_reference_mulshr64(s, &want);
  if (r == WIDE_ARITH_TOWARD_ZERO) {
    EXPECT_EQ("wide_arith_mulshr64", s, wide_arith_mulshr64(s->a, s->b, s->n), want.wrapped);
  }
  EXPECT_EQ("wide_arith_mulshr64_rounded", s, wide_arith_mulshr64_rounded(s->a, s->b, s->n, r),
            want.wrapped);
  EXPECT_EQ("wide_arith_saturating_mulshr64", s,
            wide_arith_saturating_mulshr64(s->a, s->b, s->n, r), want.saturated);
  EXPECT_EQ("wide_arith_checked_mulshr64's status", s,
            wide_arith_checked_mulshr64(fresh(&q), s->a, s->b, s->n, r),
            want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
  EXPECT_EQ("wide_arith_checked_mulshr64", s, q, want.wrapped);
}

/* The unsigned functions on the set's bit patterns, as check_set does for the signed ones. */
static void check_uset(const c_reference_set* s) {
  /* Converting to uint64_t works modulo 2^64 and keeps the bits: -1 becomes 2^64 - 1 and INT64_MIN
     becomes 2^63. Sets with a negative c thus give the unsigned functions their divisors of 2^63
     and above. */
  const wide_arith_rounding r = (wide_arith_rounding)s->rounding;
  const uint64_t a = (uint64_t)s->a;
  const uint64_t b = (uint64_t)s->b;
  const uint64_t c = (uint64_t)s->c;
  c_reference_uwant want;
  uint64_t q = 0;
  uint64_t rem = 0;
  wide_arith_uratio ratio;
  if (c != 0) {
    c_reference_uprodquo(s, &want);
    if (r == WIDE_ARITH_TOWARD_ZERO) {
      EXPECT_EQ("wide_arith_uprodquo", s, wide_arith_uprodquo(a, b, c), want.wrapped);
      EXPECT_EQ("wide_arith_uratio_init", s, wide_arith_uratio_init(&ratio, b, c), WIDE_ARITH_OK);
      EXPECT_EQ("wide_arith_uratio_uprodquo", s, wide_arith_uratio_uprodquo(&ratio, a),
                want.wrapped);
    }
    EXPECT_EQ("wide_arith_uprodquo_rounded", s, wide_arith_uprodquo_rounded(a, b, c, r),
              want.wrapped);
    EXPECT_EQ("wide_arith_saturating_uprodquo", s, wide_arith_saturating_uprodquo(a, b, c, r),
              want.saturated);
    EXPECT_EQ("wide_arith_checked_uprodquo's status", s,
              wide_arith_checked_uprodquo(ufresh(&q), a, b, c, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_checked_uprodquo", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_uprodquo_with_remainder's status", s,
              wide_arith_uprodquo_with_remainder(ufresh(&q), ufresh(&rem), a, b, c, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_uprodquo_with_remainder's quotient", s, q, want.wrapped);
    /* An unsigned remainder is compared modulo 2^64, since rounding up makes it negative: 7/2
       rounded to 4 leaves 7 - 8 = -1, held as 2^64 - 1. */
    EXPECT_EQ("wide_arith_uprodquo_with_remainder's remainder", s, rem, want.remainder);
    /* Made again outside the toward-zero branch above, because in the other modes that branch is
       skipped and the ratio would be uninitialized in the calls that follow. */
    EXPECT_EQ("wide_arith_uratio_init", s, wide_arith_uratio_init(&ratio, b, c), WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_uratio_uprodquo_rounded", s,
              wide_arith_uratio_uprodquo_rounded(&ratio, a, r), want.wrapped);
    EXPECT_EQ("wide_arith_uratio_saturating_uprodquo", s,
              wide_arith_uratio_saturating_uprodquo(&ratio, a, r), want.saturated);
    EXPECT_EQ("wide_arith_uratio_checked_uprodquo's status", s,
              wide_arith_uratio_checked_uprodquo(ufresh(&q), &ratio, a, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_uratio_checked_uprodquo", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_uratio_uprodquo_with_remainder's status", s,
              wide_arith_uratio_uprodquo_with_remainder(ufresh(&q), ufresh(&rem), &ratio, a, r),
              want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_uratio_uprodquo_with_remainder's quotient", s, q, want.wrapped);
    EXPECT_EQ("wide_arith_uratio_uprodquo_with_remainder's remainder", s, rem, want.remainder);
  } else {
    EXPECT_EQ("wide_arith_checked_uprodquo's status", s,
              wide_arith_checked_uprodquo(ufresh(&q), a, b, 0, r), WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("wide_arith_uprodquo_with_remainder's status", s,
              wide_arith_uprodquo_with_remainder(ufresh(&q), ufresh(&rem), a, b, 0, r),
              WIDE_ARITH_ZERO_DIVISOR);
    /* Needs no casts, unlike the signed check: UNSET is already an unsigned 64-bit value. */
    EXPECT_EQ("untouched outputs", s, q == UNSET && rem == UNSET, 1);
    memset(&ratio, 0x5A, sizeof ratio);
    EXPECT_EQ("wide_arith_uratio_init's status", s, wide_arith_uratio_init(&ratio, b, 0),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("untouched ratio", s, ratio.wide_arith_private_[0], 0x5A5A5A5A5A5A5A5AULL);
  }
  /* As in check_set, the shift half runs for c = 0 too and reuses want. */
  c_reference_umulshr64(s, &want);
  if (r == WIDE_ARITH_TOWARD_ZERO) {
    EXPECT_EQ("wide_arith_umulshr64", s, wide_arith_umulshr64(a, b, s->n), want.wrapped);
  }
  EXPECT_EQ("wide_arith_umulshr64_rounded", s, wide_arith_umulshr64_rounded(a, b, s->n, r),
            want.wrapped);
  EXPECT_EQ("wide_arith_saturating_umulshr64", s, wide_arith_saturating_umulshr64(a, b, s->n, r),
            want.saturated);
  EXPECT_EQ("wide_arith_checked_umulshr64's status", s,
            wide_arith_checked_umulshr64(ufresh(&q), a, b, s->n, r),
            want.overflow ? WIDE_ARITH_OVERFLOW : WIDE_ARITH_OK);
  EXPECT_EQ("wide_arith_checked_umulshr64", s, q, want.wrapped);
}

/* A value outside the enumeration: a status where there is one, outputs untouched, else the
   result toward zero. Values 256 apart name the same mode in their low 8 bits, so a function that
   narrowed the value before checking it would take 257 for a valid mode. With c = 0 as well, the
   zero divisor is the status. */
static void check_bad_rounding(void) {
  /* Valid modes run from 0 to 5, so -1 and 6 lie just outside. The low 8 bits of 256, 257, 260 and
     261 are 0, 1, 4 and 5, and those of -256, -255 and -252 are 0, 1 and 4, all of them valid if
     narrowed. */
  static const int kBad[] = {-1,  6,    7,    1000, 256,     257,    260,
                             261, -256, -255, -252, INT_MIN, INT_MAX};
  size_t i;
  wide_arith_ratio ratio;
  for (i = 0; i < sizeof kBad / sizeof kBad[0]; ++i) {
    const wide_arith_rounding r = (wide_arith_rounding)kBad[i];
    /* Only labels failures; the calls below spell out their operands, so a change to one needs the
       same change to the other. It keeps c = 2 throughout, which is why the checks with a zero
       divisor say so in their names. */
    const c_reference_set s = {-7, 1, 2, 1, kBad[i]};
    int64_t q = 0;
    int64_t rem = 0;
    EXPECT_EQ("wide_arith_checked_prodquo's status", &s,
              wide_arith_checked_prodquo(fresh(&q), -7, 1, 2, r), WIDE_ARITH_BAD_ROUNDING);
    EXPECT_EQ("wide_arith_checked_mulshr64's status", &s,
              wide_arith_checked_mulshr64(fresh(&q), -7, 1, 1, r), WIDE_ARITH_BAD_ROUNDING);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's status", &s,
              wide_arith_prodquo_with_remainder(fresh(&q), fresh(&rem), -7, 1, 2, r),
              WIDE_ARITH_BAD_ROUNDING);
    EXPECT_EQ("untouched outputs", &s, q == (int64_t)UNSET && rem == (int64_t)UNSET, 1);
    /* -7/2 is -3.5, which gives -3 toward zero or toward positive and -4 in the other four modes.
       The unsigned checks below rule out toward positive, where 3.5 would give 4. */
    EXPECT_EQ("wide_arith_prodquo_rounded", &s, wide_arith_prodquo_rounded(-7, 1, 2, r), -3);
    /* A shift by n = 1 divides by 2, so the expected value is the same as for c = 2. */
    EXPECT_EQ("wide_arith_mulshr64_rounded", &s, wide_arith_mulshr64_rounded(-7, 1, 1, r), -3);
    EXPECT_EQ("wide_arith_saturating_prodquo", &s, wide_arith_saturating_prodquo(-7, 1, 2, r), -3);
    EXPECT_EQ("wide_arith_saturating_mulshr64", &s, wide_arith_saturating_mulshr64(-7, 1, 1, r),
              -3);
    EXPECT_EQ("wide_arith_checked_prodquo's status, c = 0", &s,
              wide_arith_checked_prodquo(fresh(&q), -7, 1, 0, r), WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("wide_arith_prodquo_with_remainder's status, c = 0", &s,
              wide_arith_prodquo_with_remainder(fresh(&q), fresh(&rem), -7, 1, 0, r),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("untouched outputs, c = 0", &s, q == (int64_t)UNSET && rem == (int64_t)UNSET, 1);
    /* Stands for 1/2, so the ratio calls below compute the same -7·1/2 and expect the same -3. */
    EXPECT_EQ("wide_arith_ratio_init", &s, wide_arith_ratio_init(&ratio, 1, 2), WIDE_ARITH_OK);
    EXPECT_EQ("wide_arith_ratio_checked_prodquo's status", &s,
              wide_arith_ratio_checked_prodquo(fresh(&q), &ratio, -7, r), WIDE_ARITH_BAD_ROUNDING);
    EXPECT_EQ("wide_arith_ratio_prodquo_with_remainder's status", &s,
              wide_arith_ratio_prodquo_with_remainder(fresh(&q), fresh(&rem), &ratio, -7, r),
              WIDE_ARITH_BAD_ROUNDING);
    EXPECT_EQ("untouched outputs, ratio", &s, q == (int64_t)UNSET && rem == (int64_t)UNSET, 1);
    EXPECT_EQ("wide_arith_ratio_prodquo_rounded", &s,
              wide_arith_ratio_prodquo_rounded(&ratio, -7, r), -3);
    EXPECT_EQ("wide_arith_ratio_saturating_prodquo", &s,
              wide_arith_ratio_saturating_prodquo(&ratio, -7, r), -3);
    {
      /* the unsigned functions: 7/2 toward zero is 3 */
      wide_arith_uratio uratio;
      uint64_t uq = 0;
      uint64_t urem = 0;
      EXPECT_EQ("wide_arith_checked_uprodquo's status", &s,
                wide_arith_checked_uprodquo(ufresh(&uq), 7, 1, 2, r), WIDE_ARITH_BAD_ROUNDING);
      EXPECT_EQ("wide_arith_checked_umulshr64's status", &s,
                wide_arith_checked_umulshr64(ufresh(&uq), 7, 1, 1, r), WIDE_ARITH_BAD_ROUNDING);
      EXPECT_EQ("wide_arith_uprodquo_with_remainder's status", &s,
                wide_arith_uprodquo_with_remainder(ufresh(&uq), ufresh(&urem), 7, 1, 2, r),
                WIDE_ARITH_BAD_ROUNDING);
      EXPECT_EQ("wide_arith_uprodquo_with_remainder's status, c = 0", &s,
                wide_arith_uprodquo_with_remainder(ufresh(&uq), ufresh(&urem), 7, 1, 0, r),
                WIDE_ARITH_ZERO_DIVISOR);
      EXPECT_EQ("untouched outputs, unsigned", &s, uq == UNSET && urem == UNSET, 1);
      /* 3.5 becomes 3 toward zero or toward negative and 4 otherwise. Together with the -3
         expected for -3.5, only rounding toward zero satisfies both. */
      EXPECT_EQ("wide_arith_uprodquo_rounded", &s, wide_arith_uprodquo_rounded(7, 1, 2, r), 3);
      EXPECT_EQ("wide_arith_umulshr64_rounded", &s, wide_arith_umulshr64_rounded(7, 1, 1, r), 3);
      EXPECT_EQ("wide_arith_saturating_uprodquo", &s, wide_arith_saturating_uprodquo(7, 1, 2, r),
                3);
      EXPECT_EQ("wide_arith_saturating_umulshr64", &s, wide_arith_saturating_umulshr64(7, 1, 1, r),
                3);
      EXPECT_EQ("wide_arith_uratio_init", &s, wide_arith_uratio_init(&uratio, 1, 2), WIDE_ARITH_OK);
      EXPECT_EQ("wide_arith_uratio_checked_uprodquo's status", &s,
                wide_arith_uratio_checked_uprodquo(ufresh(&uq), &uratio, 7, r),
                WIDE_ARITH_BAD_ROUNDING);
      EXPECT_EQ(
          "wide_arith_uratio_uprodquo_with_remainder's status", &s,
          wide_arith_uratio_uprodquo_with_remainder(ufresh(&uq), ufresh(&urem), &uratio, 7, r),
          WIDE_ARITH_BAD_ROUNDING);
      EXPECT_EQ("wide_arith_uratio_uprodquo_rounded", &s,
                wide_arith_uratio_uprodquo_rounded(&uratio, 7, r), 3);
    }
  }
}

/* A ratio that no init made, zero-filled as a static one is: a zero divisor in every mode, a bad
   one included, with the outputs left alone. (The forms without a status end the program: a
   test of its own calls each.) */
static void check_never_made(void) {
  /* Static storage is what makes these zero: C clears it before the program starts, whereas a
     local without an initializer would hold indeterminate values. */
  static const wide_arith_ratio never_made;
  static const wide_arith_uratio never_made_unsigned;
  int mode;
  /* Covers the six valid modes, 0 to 5, and one bad value on each side. The expected status is the
     same for all eight, so the zero divisor has to win over the bad rounding here as well. */
  for (mode = -1; mode <= 6; ++mode) {
    const wide_arith_rounding r = (wide_arith_rounding)mode;
    const c_reference_set s = {5, 0, 0, 0, mode};
    int64_t q = 0;
    int64_t rem = 0;
    uint64_t uq = 0;
    uint64_t urem = 0;
    EXPECT_EQ("wide_arith_ratio_checked_prodquo's status, a ratio never made", &s,
              wide_arith_ratio_checked_prodquo(fresh(&q), &never_made, 5, r),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("wide_arith_ratio_prodquo_with_remainder's status, a ratio never made", &s,
              wide_arith_ratio_prodquo_with_remainder(fresh(&q), fresh(&rem), &never_made, 5, r),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("untouched outputs, a ratio never made", &s,
              q == (int64_t)UNSET && rem == (int64_t)UNSET, 1);
    EXPECT_EQ("wide_arith_uratio_checked_uprodquo's status, a ratio never made", &s,
              wide_arith_uratio_checked_uprodquo(ufresh(&uq), &never_made_unsigned, 5, r),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("wide_arith_uratio_uprodquo_with_remainder's status, a ratio never made", &s,
              wide_arith_uratio_uprodquo_with_remainder(ufresh(&uq), ufresh(&urem),
                                                        &never_made_unsigned, 5, r),
              WIDE_ARITH_ZERO_DIVISOR);
    EXPECT_EQ("untouched outputs, an unsigned ratio never made", &s, uq == UNSET && urem == UNSET,
              1);
  }
}

/* Signed edge rows go to check_set, unsigned ones to check_uset, and the differential sets to
   both. The checks with fixed operands follow. No failure ends the run early, so the closing
   counts cover everything. */
int main(void) {
  long i;
  c_reference_set s;
  const long rows = c_reference_rows();
  for (i = 0; i < rows; ++i) {
    c_reference_row(i, &s);
    check_set(&s);
  }
  for (i = 0; i < c_reference_urows(); ++i) {
    c_reference_urow(i, &s);
    check_uset(&s);
  }
  /* The same set serves both families: its bit patterns are read as signed first, then as
     unsigned. */
  for (i = 0; i < WIDE_ARITH_C_TEST_CASES; ++i) {
    c_reference_differential(i, &s);
    check_set(&s);
    check_uset(&s);
  }
  check_bad_rounding();
  check_never_made();
  {
    const c_reference_set none = {0, 0, 0, 0, 0};
    /* Compares the version string the linked library returns with the one in the header this test
       was compiled against, so a mismatched pair fails. It calls expect directly because EXPECT_EQ
       would compare the two pointers rather than the text; the zeros only fill the report. */
    expect(strcmp(wide_arith_version(), WIDE_ARITH_VERSION) == 0, "wide_arith_version", &none, 0,
           0);
    /* C++ sees both enumerations as int; so must C, where the compiler may shorten enums. */
    EXPECT_EQ("sizeof(wide_arith_rounding)", &none, sizeof(wide_arith_rounding), sizeof(int));
    EXPECT_EQ("sizeof(wide_arith_status)", &none, sizeof(wide_arith_status), sizeof(int));
    EXPECT_EQ("sizeof(wide_arith_uratio)", &none, sizeof(wide_arith_uratio),
              sizeof(wide_arith_ratio));
  }
  /* The cast matches %ld even when the macro is an int constant, as the default is on targets with
     a 32-bit int. */
  printf("C interface %s: %ld edge rows and modes, %ld unsigned, %ld operand sets\n",
         wide_arith_version(), rows, c_reference_urows(), (long)WIDE_ARITH_C_TEST_CASES);
  /* Has to remain the last line printed, as the file's head promises it as the closing line. */
  printf("%ld passed, %ld failed\n", passed, failed);
  /* Any failure at all, printed or only counted, makes the exit status 1. */
  return failed == 0 ? 0 : 1;
}
