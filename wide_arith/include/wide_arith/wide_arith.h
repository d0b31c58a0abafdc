/* SPDX-License-Identifier: MIT */
/* wide_arith: 64-bit multiply-divide and multiply-shift with an exact 128-bit product.

   The family, for signed 64-bit a, b and c and a shift count n from 0 to 255:

     Prodquo(a, b, c)                  a·b/c, rounded toward zero, wrapped to 64 bits
     Prodquo(a, b, c, rounding)        a·b/c, rounded as asked, wrapped to 64 bits
     CheckedProdquo(&r, a, b, c, ...)  the same into r, returning whether it overflowed
     SaturatingProdquo(a, b, c, ...)   the same, clamped to [INT64_MIN, INT64_MAX]
     ProdquoWithRemainder(a, b, c, ...) the quotient and the exact remainder a·b - q·c
     CheckedProdquoWithRemainder(&qr, a, b, c, ...)  both into qr, returning whether it overflowed
     MulShr64(a, b, n)                 a·b/2^n, rounded toward zero, wrapped to 64 bits
     MulShr64(a, b, n, rounding)       and the checked and saturating forms, as for Prodquo
     UProdquo, UMulShr64, ...          each of them for unsigned 64-bit a, b and c, with a U
     Ratio(b, c), URatio(b, c)         a b/c made once, for the Prodquo and UProdquo forms

   Every routine forms a·b exactly (it never overflows), divides it by c or by 2^n, rounds the
   exact quotient as asked, and then returns the low 64 bits of the result, reports that it did
   not fit, or clamps it. The routines keep no state and may be called from any number of
   threads at once; the only memory any of them takes is that of a zero divisor's exception (see
   Prodquo). Their arithmetic is 32 x 32 -> 64-bit multiplications, 64 / 32-bit divisions and
   shifts, adds and selects on 32-bit and 64-bit unsigned values, so they give the same results on
   every target: 32-bit or 64-bit, little- or big-endian.

   The header is C++17 and C90 alike: C++ gets namespace wide_arith, C the same routines under
   wide_arith_ names (at the end). Each example below is a line of code that holds; a test
   compiles every one of them. */
#ifndef WIDE_ARITH_WIDE_ARITH_H_
#define WIDE_ARITH_WIDE_ARITH_H_

#include <stddef.h>
#include <stdint.h>

#include "wide_arith/config.h" /* WIDE_ARITH_VERSION, WIDE_ARITH_API */

/* Marks a function whose pointer parameters must not be null: with -Wnonnull (which -Wall turns
   on) gcc and clang warn where a caller passes a literal NULL. */
#if defined(__GNUC__)
#define WIDE_ARITH_NONNULL __attribute__((nonnull))
#else
#define WIDE_ARITH_NONNULL
#endif

#ifdef __cplusplus
#include <cstddef>
#include <cstdint>

namespace wide_arith {

/* How a quotient that is not a whole number becomes one: IEEE 754's rounding attributes, plus
   one. A value outside the enumeration (only a cast makes one) is a precondition broken: a build
   with asserts on stops at an assert, and otherwise it rounds toward zero.

     Prodquo(-7, 1, 2, Rounding::kTowardZero) == -3
     Prodquo(-7, 1, 2, Rounding::kAwayFromZero) == -4
     Prodquo(-7, 1, 2, Rounding::kTowardNegative) == -4
     Prodquo(-7, 1, 2, Rounding::kTowardPositive) == -3
     Prodquo(-7, 1, 2, Rounding::kTiesToEven) == -4
     Prodquo(5, 1, 2, Rounding::kTiesToEven) == 2
     Prodquo(5, 1, 2, Rounding::kTiesToAway) == 3 */
enum class Rounding : std::uint8_t {
  kTowardZero,     /* truncation: what Prodquo(a, b, c) and MulShr64(a, b, n) do */
  kAwayFromZero,   /* a magnitude with anything cut off goes up */
  kTowardNegative, /* floor */
  kTowardPositive, /* ceiling */
  kTiesToEven,     /* nearest; a tie goes to the even neighbour */
  kTiesToAway,     /* nearest; a tie goes away from zero */
};

/* Prodquo returns a·b/c, the product held exactly in 128 bits, rounded toward zero: the low 64
   bits of s·floor(|a|·|b| / |c|), where s is -1 when an odd number of a, b and c is negative. A
   quotient that does not fit in 64 bits wraps without any report.

     Prodquo(7, -1, 2) == -3
     Prodquo(INT64_MAX, INT64_MAX, INT64_MAX) == INT64_MAX
     Prodquo(INT64_MIN, -1, 1) == INT64_MIN
     Prodquo(-0x5555555555555556, 0x5555555555555555, 0x1000000000000000) == 0x38E38E38E38E38E2

   The last is the low 64 bits of the true quotient -0x1C71C71C71C71C71E.

   A zero divisor has no result, whatever a and b are (Prodquo(a, 0, 0) included), and every
   Prodquo form ends the same way on one. Where the library is compiled with exceptions it throws
   std::domain_error("wide_arith::Prodquo: zero divisor"). Compiled without them (-fno-exceptions)
   it ends the program as the build chose (WIDE_ARITH_ZERO_DIVISOR): by default it
   writes that text as one line to standard error and calls std::abort(); built with "abort" it
   calls std::abort() alone; built with "trap" it executes the target's trap instruction (where
   the compiler has none, std::abort()). The C functions always end the program so, with a line
   that names the library, "wide_arith: zero divisor", where a C++ routine writes its own. */
WIDE_ARITH_API std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c);

/* Prodquo(a, b, c, rounding) rounds the exact rational value a·b/c to a whole number q as asked
   and returns the low 64 bits of q, which wraps where q does not fit.

     Prodquo(7, 1, 2, Rounding::kTiesToEven) == 4
     Prodquo(-7, 1, 3, Rounding::kTowardNegative) == -3
     Prodquo(-7, 1, 3, Rounding::kTowardPositive) == -2
     Prodquo(1, 1, 1000, Rounding::kAwayFromZero) == 1
     Prodquo(INT64_MIN, 3, 7, Rounding::kTowardZero) == Prodquo(INT64_MIN, 3, 7) */
WIDE_ARITH_API std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c,
                                    Rounding rounding);

/* CheckedProdquo stores the low 64 bits of Prodquo(a, b, c, rounding) in *result and returns
   whether the rounded quotient overflowed, that is lies outside [INT64_MIN, INT64_MAX], as C23's
   ckd_mul reports. Rounding that carries the quotient over that edge counts: the exact quotient
   of 0xFFFFFFFF·0x100000001/2 is 2^63 - 1/2. result must point to an int64_t.

     CheckedProdquo(&r, INT64_MAX, 2, 2) == false
     CheckedProdquo(&r, 0xFFFFFFFF, 0x100000001, 2, Rounding::kTiesToEven) == true
     r == INT64_MIN
     CheckedProdquo(&r, -4294967295, 0x100000001, 2, Rounding::kTiesToEven) == false
     r == INT64_MIN */
WIDE_ARITH_API bool CheckedProdquo(std::int64_t* result, std::int64_t a, std::int64_t b,
                                   std::int64_t c,
                                   Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;

/* SaturatingProdquo returns Prodquo(a, b, c, rounding) where the rounded quotient fits in int64_t,
   and otherwise the edge it lies beyond: INT64_MAX for a positive quotient, INT64_MIN for a
   negative one.

     SaturatingProdquo(INT64_MIN, -1, 1) == INT64_MAX
     SaturatingProdquo(INT64_MAX, INT64_MAX, -2) == INT64_MIN
     SaturatingProdquo(INT64_MIN, 1, 1) == INT64_MIN */
WIDE_ARITH_API std::int64_t SaturatingProdquo(std::int64_t a, std::int64_t b, std::int64_t c,
                                              Rounding rounding = Rounding::kTowardZero);

/* The quotient of ProdquoWithRemainder and what it leaves. */
struct QuotientRemainder {
  std::int64_t quotient;  /* Prodquo(a, b, c, rounding): the low 64 bits of the rounded q */
  std::int64_t remainder; /* a·b - q·c, exactly, for the whole (unwrapped) q: |remainder| < |c| */
};

/* ProdquoWithRemainder returns the quotient as Prodquo(a, b, c, rounding) gives it, and the exact
   remainder a·b - q·c of the rounded quotient q before it wraps; since |remainder| < |c| it
   always fits. Toward zero the remainder has the sign of a·b (or is 0), as C's % does; toward
   negative, the sign of c; rounded to nearest, |remainder| <= |c| / 2. Carrying the remainder
   into the next call's product makes a running rescale drift-free.

     ProdquoWithRemainder(7, 1, 2).remainder == 1
     ProdquoWithRemainder(-7, 1, 2).remainder == -1
     ProdquoWithRemainder(-7, 1, 2, Rounding::kTowardNegative).quotient == -4
     ProdquoWithRemainder(-7, 1, 2, Rounding::kTowardNegative).remainder == 1
     ProdquoWithRemainder(7, 1, 2, Rounding::kTiesToEven).remainder == -1 */
WIDE_ARITH_API QuotientRemainder ProdquoWithRemainder(std::int64_t a, std::int64_t b,
                                                      std::int64_t c,
                                                      Rounding rounding = Rounding::kTowardZero);

/* CheckedProdquoWithRemainder stores ProdquoWithRemainder(a, b, c, rounding) in *result and
   returns whether the rounded quotient overflowed, as CheckedProdquo does: the quotient's low 64
   bits, the exact remainder and the overflow, all in one call. result must point to a
   QuotientRemainder.

     CheckedProdquoWithRemainder(&qr, INT64_MIN, -3, 2) == true
     qr.quotient == Prodquo(INT64_MIN, -3, 2)
     qr.remainder == 0
     CheckedProdquoWithRemainder(&qr, -7, 1, 2, Rounding::kTowardNegative) == false
     qr.remainder == 1 */
WIDE_ARITH_API bool CheckedProdquoWithRemainder(
    QuotientRemainder* result, std::int64_t a, std::int64_t b, std::int64_t c,
    Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;

/* MulShr64 returns a·b/2^n, the product held exactly in 128 bits, rounded toward zero: for
   n < 128 the low 64 bits of s·floor(|a|·|b| / 2^n), where s is -1 when exactly one of a and b
   is negative, and 0 for n >= 128. Every count is accepted, and there is no failure. The count is
   a std::uint8_t, so a wider argument is converted modulo 256 before the call: an int count of
   256 arrives as 0. For 0 <= n <= 62 it equals Prodquo(a, b, std::int64_t{1} << n).

   It is not an arithmetic shift of the signed product, which rounds toward minus infinity:

     MulShr64(-1, 1, 1) == 0
     MulShr64(-3, 1, 1) == -1
     MulShr64(INT64_MIN, INT64_MIN, 126) == 1 */
WIDE_ARITH_API std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n) noexcept;

/* MulShr64(a, b, n, rounding) returns a·b/2^n rounded as asked, its low 64 bits, wrapping where
   it does not fit. The arithmetic shift of the product is kTowardNegative. For n >= 128 the exact
   value's magnitude is at most 1/4: it rounds to 0, or to the sign of a·b where the mode rounds a
   non-zero value away from zero.

     MulShr64(-1, 1, 1, Rounding::kTowardNegative) == -1
     MulShr64(-1, 1, 200, Rounding::kTowardNegative) == -1
     MulShr64(-1, 1, 200, Rounding::kTiesToAway) == 0
     MulShr64(3, 1, 1, Rounding::kTiesToEven) == 2
     MulShr64(5, 1, 1, Rounding::kTiesToEven) == 2 */
WIDE_ARITH_API std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n,
                                     Rounding rounding) noexcept;

/* CheckedMulShr64 stores the low 64 bits of MulShr64(a, b, n, rounding) in *result and returns
   whether the rounded quotient lies outside [INT64_MIN, INT64_MAX]. result must point to an
   int64_t.

     CheckedMulShr64(&r, INT64_MIN, -1, 0) == true
     r == INT64_MIN
     CheckedMulShr64(&r, INT64_MIN, INT64_MIN, 63) == true
     CheckedMulShr64(&r, INT64_MAX, INT64_MIN, 63) == false */
WIDE_ARITH_API bool CheckedMulShr64(
    std::int64_t* result, std::int64_t a, std::int64_t b, std::uint8_t n,
    Rounding rounding = Rounding::kTowardZero) noexcept WIDE_ARITH_NONNULL;

/* SaturatingMulShr64 returns MulShr64(a, b, n, rounding) where the rounded quotient fits in
   int64_t, else INT64_MAX for a positive quotient and INT64_MIN for a negative one.

     SaturatingMulShr64(INT64_MIN, INT64_MIN, 63) == INT64_MAX
     SaturatingMulShr64(INT64_MIN, INT64_MAX, 0) == INT64_MIN */
WIDE_ARITH_API std::int64_t SaturatingMulShr64(std::int64_t a, std::int64_t b, std::uint8_t n,
                                               Rounding rounding = Rounding::kTowardZero) noexcept;

/* The unsigned family: every routine above for std::uint64_t operands, whose values may use all
   64 bits (timestamps, counters, cycle counts). Each name carries a U, so that a call with int
   arguments, Prodquo(5, 3, 2), stays signed and unambiguous. The contract is the signed one with
   no sign: the result is the low 64 bits of the rounded quotient, overflow means a rounded
   quotient of 2^64 or more, and saturation gives UINT64_MAX. Toward negative rounds as toward
   zero, and toward positive as away from zero. A zero divisor ends every UProdquo form as it ends
   Prodquo, with the same text.

     UProdquo(UINT64_MAX, UINT64_MAX, UINT64_MAX) == UINT64_MAX
     UProdquo(0x8000000000000000, 3, UINT64_MAX, Rounding::kTiesToEven) == 2
     UProdquo(7, 1, 2, Rounding::kTowardNegative) == 3
     CheckedUProdquo(&u, 0x8000000000000000, 4, 2) == true
     u == 0
     SaturatingUProdquo(UINT64_MAX, 3, 2) == UINT64_MAX
     UMulShr64(UINT64_MAX, UINT64_MAX, 64) == 0xFFFFFFFFFFFFFFFE

   The remainder is a·b - q·c for the whole q. Where q was rounded down it lies in [0, c); where
   it was rounded up, in (-c, 0), and it is returned modulo 2^64, so that
   quotient * c + remainder == a * b holds in unsigned 64-bit arithmetic in every mode:

     UProdquoWithRemainder(7, 1, 2).remainder == 1
     UProdquoWithRemainder(7, 1, 2, Rounding::kTowardPositive).quotient == 4
     UProdquoWithRemainder(7, 1, 2, Rounding::kTowardPositive).remainder == UINT64_MAX
     CheckedUProdquoWithRemainder(&uqr, UINT64_MAX, 3, 2) == true
     uqr.remainder == 1

   One count differs from the signed shift: an unsigned product can be as large as
   2^128 - 2^65 + 1, so at n = 128 the exact value can exceed 1/2 and round to nearest as 1. Only
   from n = 129 on is every value below 1/2.

     UMulShr64(UINT64_MAX, UINT64_MAX, 128, Rounding::kTiesToEven) == 1
     UMulShr64(UINT64_MAX, UINT64_MAX, 129, Rounding::kTiesToEven) == 0 */
WIDE_ARITH_API std::uint64_t UProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c);
WIDE_ARITH_API std::uint64_t UProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                      Rounding rounding);
WIDE_ARITH_API bool CheckedUProdquo(std::uint64_t* result, std::uint64_t a, std::uint64_t b,
                                    std::uint64_t c,
                                    Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::uint64_t SaturatingUProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                                Rounding rounding = Rounding::kTowardZero);

/* The quotient of UProdquoWithRemainder and what it leaves, modulo 2^64. */
struct UQuotientRemainder {
  std::uint64_t quotient;  /* UProdquo(a, b, c, rounding): the low 64 bits of the rounded q */
  std::uint64_t remainder; /* a·b - q·c modulo 2^64, for the whole q */
};

WIDE_ARITH_API UQuotientRemainder UProdquoWithRemainder(std::uint64_t a, std::uint64_t b,
                                                        std::uint64_t c,
                                                        Rounding rounding = Rounding::kTowardZero);
WIDE_ARITH_API bool CheckedUProdquoWithRemainder(
    UQuotientRemainder* result, std::uint64_t a, std::uint64_t b, std::uint64_t c,
    Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::uint64_t UMulShr64(std::uint64_t a, std::uint64_t b, std::uint8_t n) noexcept;
WIDE_ARITH_API std::uint64_t UMulShr64(std::uint64_t a, std::uint64_t b, std::uint8_t n,
                                       Rounding rounding) noexcept;
WIDE_ARITH_API bool CheckedUMulShr64(
    std::uint64_t* result, std::uint64_t a, std::uint64_t b, std::uint8_t n,
    Rounding rounding = Rounding::kTowardZero) noexcept WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::uint64_t SaturatingUMulShr64(
    std::uint64_t a, std::uint64_t b, std::uint8_t n,
    Rounding rounding = Rounding::kTowardZero) noexcept;

/* MulAddDiv(a, b, e, c) returns (a·b + e)/c, the product and its sum with e held exactly in 128
   bits, rounded toward zero, its low 64 bits: Prodquo with an addend, the name the order of its
   steps (multiply, add, divide). Each Prodquo form has its MulAddDiv, with the same contract for
   the sum a·b + e that Prodquo's has for a·b: the rounding, the overflow, the clamp, the exact
   remainder a·b + e - q·c, and a zero divisor, which ends it as it ends Prodquo, with the same
   text. The unsigned forms take a U, as UProdquo's do, and their remainder is modulo 2^64.

     MulAddDiv(7, 1, 1, 2) == 4
     MulAddDiv(1, 1, -8, 2, Rounding::kTowardNegative) == -4
     CheckedMulAddDiv(&r, INT64_MIN, -1, 0, 1) == true
     r == INT64_MIN
     SaturatingMulAddDiv(INT64_MAX, 1, 1, 1) == INT64_MAX
     UMulAddDiv(UINT64_MAX, 2, 2, 4) == 0x8000000000000000

   A stream rescaled block by block carries each call's remainder into the next call's e, and
   never drifts: in every mode the quotients' sum times c, plus the last remainder, is the whole
   stream's a·b exactly, and the last remainder is below |c|. Rounded toward negative or positive
   (and, for a stream of positive values, in every mode but ties to even) the sum is the whole
   stream's quotient itself. Blocks of 1000 samples from 44.1 kHz to 48 kHz, to the nearest:

     MulAddDivWithRemainder(1000, 48000, 0, 44100, Rounding::kTiesToEven).quotient == 1088
     MulAddDivWithRemainder(1000, 48000, 0, 44100, Rounding::kTiesToEven).remainder == 19200
     MulAddDivWithRemainder(1000, 48000, 19200, 44100, Rounding::kTiesToEven).quotient == 1089
     CheckedMulAddDivWithRemainder(&qr, INT64_MAX, 2, 1, 1) == true
     qr.remainder == 0 */
WIDE_ARITH_API std::int64_t MulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e,
                                      std::int64_t c);
WIDE_ARITH_API std::int64_t MulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e,
                                      std::int64_t c, Rounding rounding);
WIDE_ARITH_API bool CheckedMulAddDiv(std::int64_t* result, std::int64_t a, std::int64_t b,
                                     std::int64_t e, std::int64_t c,
                                     Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::int64_t SaturatingMulAddDiv(std::int64_t a, std::int64_t b, std::int64_t e,
                                                std::int64_t c,
                                                Rounding rounding = Rounding::kTowardZero);
WIDE_ARITH_API QuotientRemainder MulAddDivWithRemainder(std::int64_t a, std::int64_t b,
                                                        std::int64_t e, std::int64_t c,
                                                        Rounding rounding = Rounding::kTowardZero);
WIDE_ARITH_API bool CheckedMulAddDivWithRemainder(
    QuotientRemainder* result, std::int64_t a, std::int64_t b, std::int64_t e, std::int64_t c,
    Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::uint64_t UMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                        std::uint64_t c);
WIDE_ARITH_API std::uint64_t UMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                        std::uint64_t c, Rounding rounding);
WIDE_ARITH_API bool CheckedUMulAddDiv(std::uint64_t* result, std::uint64_t a, std::uint64_t b,
                                      std::uint64_t e, std::uint64_t c,
                                      Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;
WIDE_ARITH_API std::uint64_t SaturatingUMulAddDiv(std::uint64_t a, std::uint64_t b, std::uint64_t e,
                                                  std::uint64_t c,
                                                  Rounding rounding = Rounding::kTowardZero);
WIDE_ARITH_API UQuotientRemainder
UMulAddDivWithRemainder(std::uint64_t a, std::uint64_t b, std::uint64_t e, std::uint64_t c,
                        Rounding rounding = Rounding::kTowardZero);
WIDE_ARITH_API bool CheckedUMulAddDivWithRemainder(
    UQuotientRemainder* result, std::uint64_t a, std::uint64_t b, std::uint64_t e, std::uint64_t c,
    Rounding rounding = Rounding::kTowardZero) WIDE_ARITH_NONNULL;

} /* namespace wide_arith */

#include "wide_arith/ratio.h"

namespace wide_arith {

/* Ratio is b/c made once, so that each a·b/c after it multiplies and never divides: the reduced
   ratio's integer part and a reciprocal of its divisor (ratio.h says how, and why the result is
   exact). A ratio is a plain record, made at compile time where b and c are constants; its
   members are the library's business. c must not be 0: in a constant expression that is a
   compile error, and at run time it ends or throws as Prodquo does.

   Each form below returns, for every a and every rounding, exactly what the same form returns
   for (a, b, c):

     Prodquo(135000, Ratio(1'000'000'000, 90000)) == 1'500'000'000
     Prodquo(7, Ratio(1, 2), Rounding::kTiesToEven) == 4
     ProdquoWithRemainder(7, Ratio(2, 4)).remainder == 2
     SaturatingProdquo(INT64_MAX, Ratio(3, 2)) == INT64_MAX

   The remainder is a·b - q·c for the caller's c, not for the reduced one: 7·2 - 3·4 = 2. */
struct Ratio {
  constexpr Ratio(std::int64_t b, std::int64_t c)
      : record(c != 0 ? detail::Make<64>(b, c) : NoRatio()) {}

  detail::Record<64> record;

 private:
  static detail::Record<64> NoRatio() {
    (void)Prodquo(0, 0, 0); /* throws, or ends the program, as a zero divisor does */
    return {};
  }
};

WIDE_ARITH_DETAIL_INLINE constexpr std::int64_t Prodquo(std::int64_t a,
                                                        const Ratio& ratio) noexcept {
  return detail::Apply(ratio.record, a, Rounding::kTowardZero).value;
}

WIDE_ARITH_DETAIL_INLINE constexpr std::int64_t Prodquo(std::int64_t a, const Ratio& ratio,
                                                        Rounding rounding) noexcept {
  return detail::Apply(ratio.record, a, rounding).value;
}

WIDE_ARITH_DETAIL_INLINE constexpr bool CheckedProdquo(
    std::int64_t* result, std::int64_t a, const Ratio& ratio,
    Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::int64_t> q = detail::Apply(ratio.record, a, rounding);
  *result = q.value;
  return q.overflow;
}

WIDE_ARITH_DETAIL_INLINE constexpr std::int64_t SaturatingProdquo(
    std::int64_t a, const Ratio& ratio, Rounding rounding = Rounding::kTowardZero) noexcept {
  return detail::Apply(ratio.record, a, rounding).saturated;
}

WIDE_ARITH_DETAIL_INLINE constexpr QuotientRemainder ProdquoWithRemainder(
    std::int64_t a, const Ratio& ratio, Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::int64_t> q =
      detail::Apply<64, std::int64_t, true>(ratio.record, a, rounding);
  return QuotientRemainder{q.value, q.remainder};
}

WIDE_ARITH_DETAIL_INLINE constexpr bool CheckedProdquoWithRemainder(
    QuotientRemainder* result, std::int64_t a, const Ratio& ratio,
    Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::int64_t> q =
      detail::Apply<64, std::int64_t, true>(ratio.record, a, rounding);
  *result = QuotientRemainder{q.value, q.remainder};
  return q.overflow;
}

/* URatio is the unsigned b/c made once, for the unsigned forms, as Ratio is for the signed ones:
   each returns, for every a and every rounding, exactly what the same form returns for (a, b, c).

     UProdquo(UINT64_MAX, URatio(3, 5)) == 0x9999999999999999
     UProdquo(7, URatio(UINT64_MAX, UINT64_MAX - 1), Rounding::kTowardPositive) == 8
     UProdquoWithRemainder(7, URatio(2, 4), Rounding::kTowardPositive).remainder == UINT64_MAX - 1
 */
struct URatio {
  constexpr URatio(std::uint64_t b, std::uint64_t c)
      : record(c != 0 ? detail::MakeUnsigned<64>(b, c) : NoRatio()) {}

  detail::Record<64> record;

 private:
  static detail::Record<64> NoRatio() {
    (void)UProdquo(0, 0, 0); /* throws, or ends the program, as a zero divisor does */
    return {};
  }
};

WIDE_ARITH_DETAIL_INLINE constexpr std::uint64_t UProdquo(std::uint64_t a,
                                                          const URatio& ratio) noexcept {
  return detail::Apply(ratio.record, a, Rounding::kTowardZero).value;
}

WIDE_ARITH_DETAIL_INLINE constexpr std::uint64_t UProdquo(std::uint64_t a, const URatio& ratio,
                                                          Rounding rounding) noexcept {
  return detail::Apply(ratio.record, a, rounding).value;
}

WIDE_ARITH_DETAIL_INLINE constexpr bool CheckedUProdquo(
    std::uint64_t* result, std::uint64_t a, const URatio& ratio,
    Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::uint64_t> q = detail::Apply(ratio.record, a, rounding);
  *result = q.value;
  return q.overflow;
}

WIDE_ARITH_DETAIL_INLINE constexpr std::uint64_t SaturatingUProdquo(
    std::uint64_t a, const URatio& ratio, Rounding rounding = Rounding::kTowardZero) noexcept {
  return detail::Apply(ratio.record, a, rounding).saturated;
}

WIDE_ARITH_DETAIL_INLINE constexpr UQuotientRemainder UProdquoWithRemainder(
    std::uint64_t a, const URatio& ratio, Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::uint64_t> q =
      detail::Apply<64, std::uint64_t, true>(ratio.record, a, rounding);
  return UQuotientRemainder{q.value, q.remainder};
}

WIDE_ARITH_DETAIL_INLINE constexpr bool CheckedUProdquoWithRemainder(
    UQuotientRemainder* result, std::uint64_t a, const URatio& ratio,
    Rounding rounding = Rounding::kTowardZero) noexcept {
  const detail::Result<std::uint64_t> q =
      detail::Apply<64, std::uint64_t, true>(ratio.record, a, rounding);
  *result = UQuotientRemainder{q.value, q.remainder};
  return q.overflow;
}

/* The ratio's forms over arrays: for every i < n, q[i] is what the same form gives for a[i], in
   every mode, so that a whole buffer of timestamps is rescaled in one call. q may be a itself (the
   array rescaled in place); any other overlap of q and a is outside the contract. q and a may be
   null where n is 0. The checked forms store every q[i], the wrapped value where it does not fit,
   set *first to the index of the first quotient that overflowed, or to n where none did, and
   return whether one did. With ticks = {0, 1, 3003, INT64_MAX} of a 90 kHz clock, std::int64_t
   ns[4] and std::size_t first:

     CheckedProdquo(ns, &first, ticks, 4, Ratio(1'000'000'000, 90'000)) == true
     first == 3
     ns[1] == 11111
     ns[2] == 33366666
     CheckedProdquo(ns, &first, ns, 3, Ratio(90'000, 1'000'000'000), Rounding::kTiesToEven) == false
     first == 3
     ns[2] == 3003 */
WIDE_ARITH_API void Prodquo(std::int64_t* q, const std::int64_t* a, std::size_t n,
                            const Ratio& ratio, Rounding rounding = Rounding::kTowardZero) noexcept;
WIDE_ARITH_API void SaturatingProdquo(std::int64_t* q, const std::int64_t* a, std::size_t n,
                                      const Ratio& ratio,
                                      Rounding rounding = Rounding::kTowardZero) noexcept;
WIDE_ARITH_API bool CheckedProdquo(std::int64_t* q, std::size_t* first, const std::int64_t* a,
                                   std::size_t n, const Ratio& ratio,
                                   Rounding rounding = Rounding::kTowardZero) noexcept;
WIDE_ARITH_API void UProdquo(std::uint64_t* q, const std::uint64_t* a, std::size_t n,
                             const URatio& ratio,
                             Rounding rounding = Rounding::kTowardZero) noexcept;
WIDE_ARITH_API void SaturatingUProdquo(std::uint64_t* q, const std::uint64_t* a, std::size_t n,
                                       const URatio& ratio,
                                       Rounding rounding = Rounding::kTowardZero) noexcept;
WIDE_ARITH_API bool CheckedUProdquo(std::uint64_t* q, std::size_t* first, const std::uint64_t* a,
                                    std::size_t n, const URatio& ratio,
                                    Rounding rounding = Rounding::kTowardZero) noexcept;

} /* namespace wide_arith */

extern "C" {
#endif /* __cplusplus */

/* The C interface: each function returns what its C++ routine returns, and none lets an exception
   out.

     C function                          C++ routine
     wide_arith_prodquo                  Prodquo(a, b, c)
     wide_arith_prodquo_rounded          Prodquo(a, b, c, rounding)
     wide_arith_checked_prodquo          CheckedProdquo, the overflow as a status
     wide_arith_saturating_prodquo       SaturatingProdquo
     wide_arith_prodquo_with_remainder   CheckedProdquoWithRemainder, the overflow as a status
     wide_arith_mulshr64                 MulShr64(a, b, n)
     wide_arith_mulshr64_rounded         MulShr64(a, b, n, rounding)
     wide_arith_checked_mulshr64         CheckedMulShr64, the overflow as a status
     wide_arith_saturating_mulshr64      SaturatingMulShr64

   The rounding modes have the values of wide_arith::Rounding. Both enumerations are int-sized in
   C and C++ alike, also where a compiler shortens enums (arm-none-eabi-gcc's -fshort-enums): the
   last enumerator of each is there for that alone and is no value to pass. */
typedef enum wide_arith_rounding
#ifdef __cplusplus
    : int /* so that every value a C caller passes is a value of the type */
#endif
{ WIDE_ARITH_TOWARD_ZERO,
  WIDE_ARITH_AWAY_FROM_ZERO,
  WIDE_ARITH_TOWARD_NEGATIVE, /* floor */
  WIDE_ARITH_TOWARD_POSITIVE, /* ceiling */
  WIDE_ARITH_TIES_TO_EVEN,
  WIDE_ARITH_TIES_TO_AWAY,
  WIDE_ARITH_ROUNDING_INT_SIZED_ = 0x7FFFFFFF } wide_arith_rounding;

typedef enum wide_arith_status
#ifdef __cplusplus
    : int
#endif
{ WIDE_ARITH_OK = 0,
  WIDE_ARITH_OVERFLOW,     /* the quotient did not fit: the outputs hold its low 64 bits */
  WIDE_ARITH_ZERO_DIVISOR, /* c was 0: the outputs are left alone */
  WIDE_ARITH_BAD_ROUNDING, /* r is not a wide_arith_rounding: the outputs are left alone */
  WIDE_ARITH_STATUS_INT_SIZED_ = 0x7FFFFFFF } wide_arith_status;

/* These six return a value and have no status. A zero divisor passed to a prodquo form ends the
   program, however the library was compiled: as a build without exceptions does (see Prodquo),
   and where that writes a line, the line is "wide_arith: zero divisor". A rounding value outside
   the enumeration (any other int, 256 or -255 included) rounds toward zero.

   The shift count n is a uint8_t, as in C++: a wider count is converted modulo 256 before the
   call, so an int n of 256 arrives as 0 and wide_arith_mulshr64(5, 7, n) returns 35, where the
   exact a·b/2^256 is 0. A caller whose count may reach 256 clamps it to 255 first: every count
   from 128 to 255 gives what the exact value rounds to. The same holds for every mulshr64 and
   umulshr64 function below, and for a count passed through ctypes' c_uint8.

     wide_arith_prodquo_rounded(7, 1, 2, WIDE_ARITH_TIES_TO_EVEN) == 4
     wide_arith_prodquo_rounded(7, 1, 2, (wide_arith_rounding)257) == 3
     wide_arith_saturating_mulshr64(INT64_MIN, INT64_MIN, 63, WIDE_ARITH_TOWARD_ZERO) == INT64_MAX
 */
WIDE_ARITH_API int64_t wide_arith_prodquo(int64_t a, int64_t b, int64_t c);
WIDE_ARITH_API int64_t wide_arith_mulshr64(int64_t a, int64_t b, uint8_t n);
WIDE_ARITH_API int64_t wide_arith_prodquo_rounded(int64_t a, int64_t b, int64_t c,
                                                  wide_arith_rounding r);
WIDE_ARITH_API int64_t wide_arith_mulshr64_rounded(int64_t a, int64_t b, uint8_t n,
                                                   wide_arith_rounding r);
WIDE_ARITH_API int64_t wide_arith_saturating_prodquo(int64_t a, int64_t b, int64_t c,
                                                     wide_arith_rounding r);
WIDE_ARITH_API int64_t wide_arith_saturating_mulshr64(int64_t a, int64_t b, uint8_t n,
                                                      wide_arith_rounding r);

/* These three never end the program: every failure is a status. The outputs hold the low 64 bits
   of the quotient (and the exact remainder a·b - q·c) on WIDE_ARITH_OK and on
   WIDE_ARITH_OVERFLOW, which says that the quotient wrapped, and are left alone on
   WIDE_ARITH_ZERO_DIVISOR and WIDE_ARITH_BAD_ROUNDING. Where c is 0 and r is not a mode as well,
   the status is WIDE_ARITH_ZERO_DIVISOR. The pointers must not be null, and quotient and
   remainder must point to two different objects.

     wide_arith_checked_prodquo(&r, 7, 1, 0, WIDE_ARITH_TOWARD_ZERO) == WIDE_ARITH_ZERO_DIVISOR
     wide_arith_checked_prodquo(&r, 7, 1, 0, (wide_arith_rounding)9) == WIDE_ARITH_ZERO_DIVISOR
     wide_arith_checked_mulshr64(&r, 7, 1, 1, (wide_arith_rounding)9) == WIDE_ARITH_BAD_ROUNDING
     wide_arith_prodquo_with_remainder(&q, &r, -7, 1, 2, WIDE_ARITH_TIES_TO_EVEN) == WIDE_ARITH_OK
     q == -4
     r == 1 */
WIDE_ARITH_API wide_arith_status wide_arith_checked_prodquo(
    int64_t* result, int64_t a, int64_t b, int64_t c, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status wide_arith_checked_mulshr64(
    int64_t* result, int64_t a, int64_t b, uint8_t n, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status
wide_arith_prodquo_with_remainder(int64_t* quotient, int64_t* remainder, int64_t a, int64_t b,
                                  int64_t c, wide_arith_rounding r) WIDE_ARITH_NONNULL;

/* A ratio b/c made once, for the ratio forms of wide_arith::Ratio: a C caller may keep one
   anywhere, on the stack included, and reads none of its fields. wide_arith_ratio_init makes it,
   or returns WIDE_ARITH_ZERO_DIVISOR for c == 0 and leaves it alone. The other five take a ratio
   that it made, and give what the functions above give for (a, b, c), with their statuses and
   their treatment of a bad rounding.

   A ratio that no init made is no ratio. Zero-filled, as a static or calloc'd one is (or one left
   so by an init that failed), it is a zero divisor: the checked and remainder forms return
   WIDE_ARITH_ZERO_DIVISOR and leave their outputs alone, and the other three end the program as
   wide_arith_prodquo does for a c of 0. Any other bytes (an uninitialised one on the stack) give
   results that mean nothing. With z a static wide_arith_ratio that no init has touched:

     wide_arith_ratio_checked_prodquo(&r, &z, 5, WIDE_ARITH_TOWARD_ZERO) == WIDE_ARITH_ZERO_DIVISOR

     wide_arith_ratio_init(&ratio, 1000000000, 90000) == WIDE_ARITH_OK
     wide_arith_ratio_prodquo(&ratio, 135000) == 1500000000
     wide_arith_ratio_prodquo_rounded(&ratio, 1, WIDE_ARITH_TOWARD_POSITIVE) == 11112
     wide_arith_ratio_init(&ratio, 7, 0) == WIDE_ARITH_ZERO_DIVISOR */
typedef struct wide_arith_ratio {
  uint64_t wide_arith_private_[8];
} wide_arith_ratio;

WIDE_ARITH_API wide_arith_status wide_arith_ratio_init(wide_arith_ratio* ratio, int64_t b,
                                                       int64_t c) WIDE_ARITH_NONNULL;
WIDE_ARITH_API int64_t wide_arith_ratio_prodquo(const wide_arith_ratio* ratio,
                                                int64_t a) WIDE_ARITH_NONNULL;
WIDE_ARITH_API int64_t wide_arith_ratio_prodquo_rounded(const wide_arith_ratio* ratio, int64_t a,
                                                        wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API int64_t wide_arith_ratio_saturating_prodquo(
    const wide_arith_ratio* ratio, int64_t a, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status
wide_arith_ratio_checked_prodquo(int64_t* result, const wide_arith_ratio* ratio, int64_t a,
                                 wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status wide_arith_ratio_prodquo_with_remainder(
    int64_t* quotient, int64_t* remainder, const wide_arith_ratio* ratio, int64_t a,
    wide_arith_rounding r) WIDE_ARITH_NONNULL;

/* The unsigned functions: each is the signed function of the same name without the u, on
   uint64_t, with its statuses and its treatment of a zero divisor and of a bad rounding; each
   returns what its C++ routine (UProdquo, UMulShr64 and their forms) returns. The remainder is
   a·b - q·c modulo 2^64.

     wide_arith_uprodquo(UINT64_MAX, UINT64_MAX, UINT64_MAX) == UINT64_MAX
     wide_arith_uprodquo_rounded(7, 1, 2, WIDE_ARITH_TOWARD_POSITIVE) == 4
     wide_arith_saturating_uprodquo(UINT64_MAX, 3, 2, WIDE_ARITH_TOWARD_ZERO) == UINT64_MAX
     wide_arith_checked_uprodquo(&u, 1, 1, 0, WIDE_ARITH_TOWARD_ZERO) == WIDE_ARITH_ZERO_DIVISOR
     wide_arith_uprodquo_with_remainder(&u, &v, 7, 1, 2, WIDE_ARITH_TIES_TO_EVEN) == WIDE_ARITH_OK
     u == 4
     v == UINT64_MAX
     wide_arith_umulshr64(UINT64_MAX, UINT64_MAX, 64) == 0xFFFFFFFFFFFFFFFE
     wide_arith_umulshr64_rounded(UINT64_MAX, UINT64_MAX, 128, WIDE_ARITH_TIES_TO_EVEN) == 1
     wide_arith_checked_umulshr64(&u, 7, 1, 1, (wide_arith_rounding)9) == WIDE_ARITH_BAD_ROUNDING
     wide_arith_saturating_umulshr64(UINT64_MAX, 3, 1, WIDE_ARITH_TOWARD_ZERO) == UINT64_MAX */
WIDE_ARITH_API uint64_t wide_arith_uprodquo(uint64_t a, uint64_t b, uint64_t c);
WIDE_ARITH_API uint64_t wide_arith_umulshr64(uint64_t a, uint64_t b, uint8_t n);
WIDE_ARITH_API uint64_t wide_arith_uprodquo_rounded(uint64_t a, uint64_t b, uint64_t c,
                                                    wide_arith_rounding r);
WIDE_ARITH_API uint64_t wide_arith_umulshr64_rounded(uint64_t a, uint64_t b, uint8_t n,
                                                     wide_arith_rounding r);
WIDE_ARITH_API uint64_t wide_arith_saturating_uprodquo(uint64_t a, uint64_t b, uint64_t c,
                                                       wide_arith_rounding r);
WIDE_ARITH_API uint64_t wide_arith_saturating_umulshr64(uint64_t a, uint64_t b, uint8_t n,
                                                        wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status wide_arith_checked_uprodquo(
    uint64_t* result, uint64_t a, uint64_t b, uint64_t c, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status wide_arith_checked_umulshr64(
    uint64_t* result, uint64_t a, uint64_t b, uint8_t n, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status
wide_arith_uprodquo_with_remainder(uint64_t* quotient, uint64_t* remainder, uint64_t a, uint64_t b,
                                   uint64_t c, wide_arith_rounding r) WIDE_ARITH_NONNULL;

/* The MulAddDiv functions: (a·b + e)/c, the sum held exactly, as the C++ MulAddDiv forms give it
   (wide_arith_muladddiv is MulAddDiv(a, b, e, c), and so on), each with the statuses, the end for
   a zero divisor and the treatment of a bad rounding of the prodquo function of the same form. A
   stream carries each call's remainder into the next call's e, and never drifts.

     wide_arith_muladddiv(7, 1, 1, 2) == 4
     wide_arith_muladddiv_rounded(1, 1, -8, 2, WIDE_ARITH_TOWARD_NEGATIVE) == -4
     wide_arith_saturating_muladddiv(INT64_MAX, 1, 1, 1, WIDE_ARITH_TOWARD_ZERO) == INT64_MAX
     wide_arith_checked_muladddiv(&r, 7, 1, 1, 0, WIDE_ARITH_TOWARD_ZERO) == WIDE_ARITH_ZERO_DIVISOR
     wide_arith_muladddiv_with_remainder(&q, &r, 5, 1, 2, 2, WIDE_ARITH_TIES_TO_EVEN) ==
   WIDE_ARITH_OK q == 4 r == -1 wide_arith_umuladddiv(UINT64_MAX, 2, 2, 4) == 0x8000000000000000
     wide_arith_checked_umuladddiv(&u, UINT64_MAX, 1, 1, 1, WIDE_ARITH_TOWARD_ZERO) ==
   WIDE_ARITH_OVERFLOW u == 0 */
WIDE_ARITH_API int64_t wide_arith_muladddiv(int64_t a, int64_t b, int64_t e, int64_t c);
WIDE_ARITH_API int64_t wide_arith_muladddiv_rounded(int64_t a, int64_t b, int64_t e, int64_t c,
                                                    wide_arith_rounding r);
WIDE_ARITH_API int64_t wide_arith_saturating_muladddiv(int64_t a, int64_t b, int64_t e, int64_t c,
                                                       wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status
wide_arith_checked_muladddiv(int64_t* result, int64_t a, int64_t b, int64_t e, int64_t c,
                             wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status
wide_arith_muladddiv_with_remainder(int64_t* quotient, int64_t* remainder, int64_t a, int64_t b,
                                    int64_t e, int64_t c, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API uint64_t wide_arith_umuladddiv(uint64_t a, uint64_t b, uint64_t e, uint64_t c);
WIDE_ARITH_API uint64_t wide_arith_umuladddiv_rounded(uint64_t a, uint64_t b, uint64_t e,
                                                      uint64_t c, wide_arith_rounding r);
WIDE_ARITH_API uint64_t wide_arith_saturating_umuladddiv(uint64_t a, uint64_t b, uint64_t e,
                                                         uint64_t c, wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status
wide_arith_checked_umuladddiv(uint64_t* result, uint64_t a, uint64_t b, uint64_t e, uint64_t c,
                              wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status wide_arith_umuladddiv_with_remainder(
    uint64_t* quotient, uint64_t* remainder, uint64_t a, uint64_t b, uint64_t e, uint64_t c,
    wide_arith_rounding r) WIDE_ARITH_NONNULL;

/* An unsigned ratio b/c made once, for the unsigned functions as wide_arith_ratio is for the
   signed ones, with the same six functions; one that no init made is treated as a signed one is.

     wide_arith_uratio_init(&uratio, 3, 5) == WIDE_ARITH_OK
     wide_arith_uratio_uprodquo(&uratio, UINT64_MAX) == 0x9999999999999999
     wide_arith_uratio_uprodquo_rounded(&uratio, 1, WIDE_ARITH_TIES_TO_AWAY) == 1
     wide_arith_uratio_init(&uratio, 7, 0) == WIDE_ARITH_ZERO_DIVISOR */
typedef struct wide_arith_uratio {
  uint64_t wide_arith_private_[8];
} wide_arith_uratio;

WIDE_ARITH_API wide_arith_status wide_arith_uratio_init(wide_arith_uratio* ratio, uint64_t b,
                                                        uint64_t c) WIDE_ARITH_NONNULL;
WIDE_ARITH_API uint64_t wide_arith_uratio_uprodquo(const wide_arith_uratio* ratio,
                                                   uint64_t a) WIDE_ARITH_NONNULL;
WIDE_ARITH_API uint64_t wide_arith_uratio_uprodquo_rounded(
    const wide_arith_uratio* ratio, uint64_t a, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API uint64_t wide_arith_uratio_saturating_uprodquo(
    const wide_arith_uratio* ratio, uint64_t a, wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status
wide_arith_uratio_checked_uprodquo(uint64_t* result, const wide_arith_uratio* ratio, uint64_t a,
                                   wide_arith_rounding r) WIDE_ARITH_NONNULL;
WIDE_ARITH_API wide_arith_status wide_arith_uratio_uprodquo_with_remainder(
    uint64_t* quotient, uint64_t* remainder, const wide_arith_uratio* ratio, uint64_t a,
    wide_arith_rounding r) WIDE_ARITH_NONNULL;

/* The array forms of the ratio functions, as the C++ ones are: for every i < n, q[i] is what
   wide_arith_ratio_prodquo_rounded (or the saturating form) gives for a[i]; q may be a itself,
   and any other overlap is outside the contract; q and a may be null where n is 0. Each returns
   WIDE_ARITH_OK, or WIDE_ARITH_ZERO_DIVISOR for a ratio that no init made and
   WIDE_ARITH_BAD_ROUNDING for a bad r, and then leaves every output alone. The checked form stores
   every q[i], the wrapped value where it does not fit, and returns WIDE_ARITH_OVERFLOW with *first
   the index of the first quotient that did not fit, or WIDE_ARITH_OK with *first = n. The ratio
   (and first) must not be null. The unsigned three are the same on a wide_arith_uratio. With
   the ticks and ns of the C++ forms' example:

     wide_arith_ratio_init(&ratio, 1000000000, 90000) == WIDE_ARITH_OK
     wide_arith_ratio_prodquo_n(ns, &ratio, ticks, 3, WIDE_ARITH_TIES_TO_EVEN) == WIDE_ARITH_OK
     ns[2] == 33366667
     wide_arith_ratio_prodquo_n(ns, &z, ticks, 4, WIDE_ARITH_TOWARD_ZERO) == WIDE_ARITH_ZERO_DIVISOR
     ns[2] == 33366667 */
WIDE_ARITH_API wide_arith_status wide_arith_ratio_prodquo_n(int64_t* q,
                                                            const wide_arith_ratio* ratio,
                                                            const int64_t* a, size_t n,
                                                            wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status wide_arith_ratio_saturating_prodquo_n(
    int64_t* q, const wide_arith_ratio* ratio, const int64_t* a, size_t n, wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status wide_arith_ratio_checked_prodquo_n(int64_t* q, size_t* first,
                                                                    const wide_arith_ratio* ratio,
                                                                    const int64_t* a, size_t n,
                                                                    wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status wide_arith_uratio_uprodquo_n(uint64_t* q,
                                                              const wide_arith_uratio* ratio,
                                                              const uint64_t* a, size_t n,
                                                              wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status
wide_arith_uratio_saturating_uprodquo_n(uint64_t* q, const wide_arith_uratio* ratio,
                                        const uint64_t* a, size_t n, wide_arith_rounding r);
WIDE_ARITH_API wide_arith_status
wide_arith_uratio_checked_uprodquo_n(uint64_t* q, size_t* first, const wide_arith_uratio* ratio,
                                     const uint64_t* a, size_t n, wide_arith_rounding r);

/* The vector form that the array forms run in this process: "scalar", or with gcc and clang on
   x86 (not on Windows) "sse2", "avx2" or "avx512", on AArch64 "neon", and in a WebAssembly module
   built with SIMD (-msimd128) "simd128". It is the widest that the processor has, chosen at the
   first array call and kept; every form gives the same results. The environment variable
   WIDE_ARITH_VECTOR, read then, caps it: set to one of those names, the form is the widest the
   processor has up to that one; set to anything else (a form this build does not have, say), it is
   ignored and the widest kept. */
WIDE_ARITH_API const char* wide_arith_vector_form(void);

/* The library's version at run time, such as "1.4.0"; WIDE_ARITH_VERSION is the header's. */
WIDE_ARITH_API const char* wide_arith_version(void);

#ifdef __cplusplus
} /* extern "C" */

static_assert(
    static_cast<int>(wide_arith::Rounding::kTowardZero) == WIDE_ARITH_TOWARD_ZERO &&
        static_cast<int>(wide_arith::Rounding::kAwayFromZero) == WIDE_ARITH_AWAY_FROM_ZERO &&
        static_cast<int>(wide_arith::Rounding::kTowardNegative) == WIDE_ARITH_TOWARD_NEGATIVE &&
        static_cast<int>(wide_arith::Rounding::kTowardPositive) == WIDE_ARITH_TOWARD_POSITIVE &&
        static_cast<int>(wide_arith::Rounding::kTiesToEven) == WIDE_ARITH_TIES_TO_EVEN &&
        static_cast<int>(wide_arith::Rounding::kTiesToAway) == WIDE_ARITH_TIES_TO_AWAY,
    "wide_arith::Rounding and wide_arith_rounding name the same modes by the same values");
static_assert(sizeof(wide_arith_rounding) == sizeof(int) &&
                  sizeof(wide_arith_status) == sizeof(int),
              "the C enumerations are int-sized in C++ as in C");
static_assert(sizeof(wide_arith_ratio) == sizeof(wide_arith::Ratio) &&
                  alignof(wide_arith_ratio) >= alignof(wide_arith::Ratio),
              "a C ratio holds a wide_arith::Ratio");
static_assert(sizeof(wide_arith_uratio) == sizeof(wide_arith::URatio) &&
                  alignof(wide_arith_uratio) >= alignof(wide_arith::URatio),
              "a C unsigned ratio holds a wide_arith::URatio");
#endif

#endif /* WIDE_ARITH_WIDE_ARITH_H_ */
