// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// Prodquo's reduction, the division of the 128-bit product by the divisor's magnitude d, by the
// narrowest path that gives it (long_division.h has the long one), and the routine and its
// rounding forms over it. Each takes the policy of long divisions it runs, LongDivisionsHere in
// the library and every other one in the tests.
#ifndef WIDE_ARITH_SRC_PRODQUO_H_
#define WIDE_ARITH_SRC_PRODQUO_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "forms.h"
#include "long_division.h"
#include "rounding.h"
#include "wide128.h"

namespace wide_arith::internal {

// One digit of schoolbook division by a single 32-bit digit d: [r, w] / d, the remainder left in
// r. Since r < d, [r, w] < d·2^32 and the quotient digit is below 2^32.
constexpr std::uint32_t ShortDivisionStep(std::uint32_t& r, std::uint32_t w, std::uint32_t d) {
  const std::uint64_t n = Join64(r, w);
  r = static_cast<std::uint32_t>(n % d);
  return static_cast<std::uint32_t>(n / d);
}

// p / d for 2 <= d < 2^32: short division in base 2^32 from the top word down, the remainder
// carried into the next word. The quotient digits of w3 and w2 lie above the 64 bits that the
// result keeps; only the remainder they leave is needed, and that is [w3, w2] mod d, one 64 /
// 32-bit division in place of two dependent digit steps.
constexpr DividedProduct ShortDivision(const Wide128& p, std::uint32_t d) {
  auto r = static_cast<std::uint32_t>(Join64(p.w3, p.w2) % d);
  const std::uint32_t q1 = ShortDivisionStep(r, p.w1, d);
  const std::uint32_t q0 = ShortDivisionStep(r, p.w0, d);
  return DividedProduct{Join64(q1, q0), r};
}

// p / d for d >= 1 (at most 2^63 for signed operands), by the narrowest path that gives it, with
// the long divisions of the policy Divisions; the remainder only where kForRounding asks for it,
// with what rounding needs of it.
template <bool kForRounding, typename Int>
WIDE_ARITH_INLINE constexpr Truncated TruncatedOf(const Wide128& p, std::uint64_t d,
                                                  const DividedProduct& q) {
  if constexpr (kForRounding) {
    // ⌊p / d⌋ >= 2^64 exactly when p >= d·2^64, that is when ⌊p / 2^64⌋ >= d.
    return Truncated{q.quotient, Join64(p.w3, p.w2) >= d, FractionOf<Int>(q.remainder, d),
                     q.remainder};
  } else {
    (void)p;
    (void)d;
    return Truncated{q.quotient, false, Fraction{}, 0};
  }
}
// The long divisions are called where the dispatch picks them, each written out: an inlined helper
// in their place cost g++ a register in Prodquo's frame on Cortex-M3 at -O2 (docs/firmware.md).
template <typename Divisions, bool kForRounding, typename Int = std::int64_t>
constexpr Truncated DivideTruncated(const Wide128& p, std::uint64_t d) {
  if (Hi32(d) != 0) {
    if constexpr (std::is_unsigned_v<Int>) {
      if (d > kMaxMagnitude) {
        constexpr LongDivisionForm kAbove63 = Divisions::kAbove63;
        if constexpr (kForRounding) {
          return TruncatedOf<kForRounding, Int>(p, d, LongQuotientRemainder<kAbove63, true>(p, d));
        } else {
          return TruncatedOf<kForRounding, Int>(
              p, d, DividedProduct{LongQuotient<kAbove63, true>(p, d), 0});
        }
      }
    }
    constexpr LongDivisionForm kUpTo63 = Divisions::kUpTo63;
    if constexpr (kForRounding) {
      return TruncatedOf<kForRounding, Int>(p, d, LongQuotientRemainder<kUpTo63, false>(p, d));
    } else {
      return TruncatedOf<kForRounding, Int>(p, d,
                                            DividedProduct{LongQuotient<kUpTo63, false>(p, d), 0});
    }
  }
  if (Lo32(d) != 1) {
    return TruncatedOf<kForRounding, Int>(p, d, ShortDivision(p, Lo32(d)));
  }
  return TruncatedOf<kForRounding, Int>(p, d, DividedProduct{Join64(p.w1, p.w0), 0});
}

// Prodquo for a non-zero c with the long divisions of the policy Divisions, on signed or unsigned
// operands (Int): the sign, the magnitudes, the product and its division, then
// finish(sign_mask, truncated quotient of the magnitudes), sign_mask being all ones for a negative
// quotient. The routines report a zero divisor before they come here.
template <typename Divisions, bool kForRounding, typename Int, typename Finish>
WIDE_ARITH_INLINE constexpr auto ProdquoFrame(Int a, Int b, Int c, Finish finish) {
  static_assert(std::is_same_v<Int, std::int64_t> || std::is_same_v<Int, std::uint64_t>,
                "the operands are std::int64_t or std::uint64_t");
  const std::uint32_t sign_mask = SignMask(a, b, c);
  const std::uint64_t abs_a = Magnitude64(a);
  const std::uint64_t abs_b = Magnitude64(b);
  const std::uint64_t d = Magnitude64(c);
  assert(d != 0);
  return ReduceProduct<Int>(
      abs_a, abs_b,
      [d](const Wide128& p)
          WIDE_ARITH_INLINE_LAMBDA { return DivideTruncated<Divisions, kForRounding, Int>(p, d); },
      [sign_mask, finish](const Truncated& t)
          WIDE_ARITH_INLINE_LAMBDA { return finish(sign_mask, t); });
}

// Prodquo for a non-zero c, rounded toward zero.
template <typename Divisions, typename Int>
WIDE_ARITH_INLINE constexpr Int ProdquoTowardZero(Int a, Int b, Int c) {
  return ProdquoFrame<Divisions, false>(
      a, b, c, [](std::uint32_t sign_mask, const Truncated& t) WIDE_ARITH_INLINE_LAMBDA {
        return LowAs<Int>(t.low, sign_mask);
      });
}

// Prodquo for a non-zero c, rounded as asked.
template <typename Divisions, typename Int>
WIDE_ARITH_INLINE constexpr RoundedTo<Int> ProdquoRounded(Int a, Int b, Int c, Rounding rounding) {
  return ProdquoFrame<Divisions, true>(
      a, b, c, [rounding](std::uint32_t sign_mask, const Truncated& t) WIDE_ARITH_INLINE_LAMBDA {
        return Round<Int>(t, sign_mask, rounding);
      });
}

// The rounded quotient and the exact remainder a·b - q·c that it leaves.
template <typename Int>
struct RoundedWithRemainderOf {
  RoundedTo<Int> quotient;
  Int remainder;
};

// Prodquo for a non-zero c, rounded as asked, and the exact remainder a·b - q·c of the rounded
// quotient q. With P = |a·b|, d = |c| and P = ⌊P / d⌋·d + r, a magnitude M rounded away from zero
// to ⌊P / d⌋ + 1 leaves P - M·d = r - d, in (-d, 0), and one rounded toward zero leaves r, in
// [0, d). a·b = s·P and q·c = s·M·d, with s the sign of a·b, so the remainder is s·(P - M·d).
// For signed operands its magnitude is below d <= 2^63 and fits; for unsigned ones, s = 1 and
// r - d is returned modulo 2^64, so that q·c + remainder = a·b modulo 2^64 in every mode.
template <typename Divisions, typename Int>
WIDE_ARITH_INLINE constexpr RoundedWithRemainderOf<Int> ProdquoRoundedWithRemainder(
    Int a, Int b, Int c, Rounding rounding) {
  const std::uint64_t d = Magnitude64(c);
  const std::uint32_t product_sign_mask = SignMask(a, b);
  return ProdquoFrame<Divisions, true>(
      a, b, c,
      [d, product_sign_mask, rounding](std::uint32_t sign_mask, const Truncated& t)
          WIDE_ARITH_INLINE_LAMBDA {
            const RoundedTo<Int> q = Round<Int>(t, sign_mask, rounding);
            const std::uint64_t left = detail::Left<64>(t.remainder, d, q.away);
            return RoundedWithRemainderOf<Int>{q, LowAs<Int>(left, product_sign_mask)};
          });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_PRODQUO_H_
