// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// MulAddDiv, (a·b + e)/c: the sum of the 128-bit product and the addend held exactly, then the
// reduction, the rounding and the remainder that Prodquo's rounding forms run (prodquo.h).
#ifndef WIDE_ARITH_SRC_MULADDDIV_H_
#define WIDE_ARITH_SRC_MULADDDIV_H_

#include <cstdint>
#include <type_traits>

#include "prodquo.h"
#include "prodquo_forms.h"
#include "rounding.h"
#include "wide128.h"
#include "zero_divisor.h"

namespace wide_arith::internal {

// A·B + e as a magnitude and a sign, all ones where the sum is negative.
struct SignedSum {
  Wide128 magnitude;
  std::uint32_t sign_mask;
};

// P + x for a magnitude P and x < 2^64: the carry runs up through the words. For signed operands
// P <= 2^126 and x <= 2^63; for unsigned ones P <= (2^64 - 1)^2 and x < 2^64, and the sum stays
// below 2^128 - 2^64. Neither carries out of the top word.
constexpr Wide128 AddWord(const Wide128& p, std::uint64_t x) noexcept {
  const std::uint64_t low = Join64(p.w1, p.w0) + x;
  const std::uint64_t high = Join64(p.w3, p.w2) + (low < x ? 1 : 0);
  return Wide128{Lo32(low), Hi32(low), Lo32(high), Hi32(high)};
}

// |P - x| for a magnitude P and x < 2^64, and whether x was the larger: then P < 2^64, and the
// difference is x - P in one word.
constexpr Wide128 SubtractWord(const Wide128& p, std::uint64_t x, bool& flipped) noexcept {
  const std::uint64_t low = Join64(p.w1, p.w0);
  const std::uint64_t high = Join64(p.w3, p.w2);
  flipped = high == 0 && low < x;
  if (flipped) {
    const std::uint64_t d = x - low;
    return Wide128{Lo32(d), Hi32(d), 0, 0};
  }
  const std::uint64_t d = low - x;
  const std::uint64_t h = high - (low < x ? 1 : 0);
  return Wide128{Lo32(d), Hi32(d), Lo32(h), Hi32(h)};
}

// a·b + e exactly. Where a·b and e have the same sign (or e is 0) the magnitudes add; else the
// smaller is taken from the larger, whose sign the sum keeps. A zero sum is non-negative.
template <typename Int>
constexpr SignedSum SumOf(Int a, Int b, Int e) noexcept {
  const Wide128 product = MulWide<Int>(Magnitude64(a), Magnitude64(b));
  const std::uint64_t abs_e = Magnitude64(e);
  const std::uint32_t product_sign = SignMask(a, b);
  if (SignMask(e) == product_sign || abs_e == 0) {
    return SignedSum{AddWord(product, abs_e), product_sign};
  }
  bool flipped = false;
  const Wide128 difference = SubtractWord(product, abs_e, flipped);
  return SignedSum{difference, flipped ? SignMask(e) : product_sign};
}

// (a·b + e)/c for a non-zero c, rounded as asked, and the exact remainder a·b + e - q·c of the
// rounded quotient q, as ProdquoRoundedWithRemainder gives them for a·b. For signed operands the
// sum's magnitude may pass a product's 2^126 by up to 2^63, which the reduction takes as it takes
// any magnitude below 2^128 (an unsigned product's); the remainder is a form's that asks for it,
// and a caller that does not leaves it uncomputed.
template <typename Divisions, typename Int>
WIDE_ARITH_INLINE constexpr RoundedWithRemainderOf<Int> MulAddDivRoundedWithRemainder(
    Int a, Int b, Int e, Int c, Rounding rounding) {
  const SignedSum sum = SumOf(a, b, e);
  const std::uint64_t d = Magnitude64(c);
  const Truncated t = DivideTruncated<Divisions, true, Int>(sum.magnitude, d);
  const RoundedTo<Int> q = Round<Int>(t, sum.sign_mask ^ SignMask(c), rounding);
  const std::uint64_t left = detail::Left<64>(t.remainder, d, q.away);
  return RoundedWithRemainderOf<Int>{q, LowAs<Int>(left, sum.sign_mask)};
}

// The public forms of MulAddDiv and UMulAddDiv, written once over the operand type, so that
// each exported function is one line: the zero divisor reported, the mode's copy (rounding.h's
// WithRounding) with this build's long divisions, and the fields the form returns.
template <typename Int>
WIDE_ARITH_INLINE RoundedWithRemainderOf<Int> MulAddDivForm(Int a, Int b, Int e, Int c,
                                                            Rounding rounding) {
  CheckDivisor(c);
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return MulAddDivRoundedWithRemainder<LongDivisionsHere>(a, b, e, c, mode);
  });
}

template <typename Int>
WIDE_ARITH_INLINE Int MulAddDivValue(Int a, Int b, Int e, Int c, Rounding rounding) {
  return MulAddDivForm(a, b, e, c, rounding).quotient.value;
}

template <typename Int>
WIDE_ARITH_INLINE bool CheckedMulAddDivForm(Int* result, Int a, Int b, Int e, Int c,
                                            Rounding rounding) {
  const RoundedTo<Int> q = MulAddDivForm(a, b, e, c, rounding).quotient;
  *result = q.value;
  return q.overflow;
}

template <typename Int>
WIDE_ARITH_INLINE Int SaturatingMulAddDivForm(Int a, Int b, Int e, Int c, Rounding rounding) {
  return Saturate(MulAddDivForm(a, b, e, c, rounding).quotient);
}

template <typename Int>
WIDE_ARITH_INLINE bool CheckedMulAddDivRemainderForm(QuotientRemainderOf<Int>* result, Int a, Int b,
                                                     Int e, Int c, Rounding rounding) {
  const RoundedWithRemainderOf<Int> q = MulAddDivForm(a, b, e, c, rounding);
  *result = QuotientRemainderOf<Int>{q.quotient.value, q.remainder};
  return q.quotient.overflow;
}

template <typename Int>
WIDE_ARITH_INLINE QuotientRemainderOf<Int> MulAddDivRemainderForm(Int a, Int b, Int e, Int c,
                                                                  Rounding rounding) {
  QuotientRemainderOf<Int> result{};
  (void)CheckedMulAddDivRemainderForm(&result, a, b, e, c, rounding);
  return result;
}

// Whether every form of the long division gives quotient q and remainder r for (a·b + e)/c
// rounded as asked, and q·c + r = a·b + e modulo 2^64, for the compile-time rows.
template <typename Int>
constexpr bool MulAddDivIs(Int a, Int b, Int e, Int c, Rounding rounding, Int q, Int r) {
  return ForEachLongDivision([=](auto form, const char* /*name*/) {
    const auto got = MulAddDivRoundedWithRemainder<decltype(form)>(a, b, e, c, rounding);
    const auto bits = [](Int x) { return static_cast<std::uint64_t>(x); };
    return got.quotient.value == q && got.remainder == r &&
           bits(q) * bits(c) + bits(r) == bits(a) * bits(b) + bits(e);
  });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_MULADDDIV_H_
