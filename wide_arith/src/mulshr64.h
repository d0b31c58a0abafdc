// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// MulShr64's reduction, the shift of the 128-bit product right by n bits, in its two forms, and
// the routine and its rounding forms over either of them. The library runs the form that forms.h
// picks; the tests call both, so a fault in either fails on every host.
#ifndef WIDE_ARITH_SRC_MULSHR64_H_
#define WIDE_ARITH_SRC_MULSHR64_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "forms.h"
#include "rounding.h"
#include "wide128.h"

namespace wide_arith::internal {

// The low 64 bits of p >> n for 0 <= n <= 127, in two forms with the same result. Each moves
// whole words down first (zeros entering above w3), then shifts by the bits that remain, the
// low bits of the next word up entering at the top. Only the result's low 64 bits are formed.
// (x << 1) << (w - 1 - s) is x << (w - s) for 1 <= s <= w - 1 and 0 for s = 0, where x << w
// itself would be undefined; so s = 0 leaves the words as the moves left them.
//
// The moves are selects by masks, since a compiler may turn a plain select into a branch on n,
// and every word stays in a register.

// For 64-bit registers: the words as two 64-bit halves. The upper half comes down when n & 64;
// then one funnel shift by n % 64.
constexpr std::uint64_t ShiftRightFor64(const Wide128& p, unsigned n) noexcept {
  assert(n < 128);
  const std::uint64_t low = Join64(p.w1, p.w0);
  const std::uint64_t high = Join64(p.w3, p.w2);
  // all ones when the upper half comes down
  const std::uint64_t down = 0 - static_cast<std::uint64_t>((n >> 6) & 1U);
  const std::uint64_t bottom = low ^ ((low ^ high) & down);
  const std::uint64_t top = high & ~down;
  const unsigned s = n % 64;
  return (bottom >> s) | ((top << 1) << (63 - s));
}

// For 32-bit registers, where a 64-bit variable shift is itself a chain of 32-bit shifts and
// selects: the words move down by two when n & 64 and by one more when n & 32, then the result's
// two words are funnel shifts by n % 32 of the words at 0, 1 and 2.
constexpr std::uint64_t ShiftRightFor32(const Wide128& p, unsigned n) noexcept {
  assert(n < 128);
  const std::uint32_t two = 0U - ((n >> 6) & 1U);  // all ones when the words move by two
  const std::uint32_t a0 = (p.w0 & ~two) | (p.w2 & two);
  const std::uint32_t a1 = (p.w1 & ~two) | (p.w3 & two);
  const std::uint32_t a2 = p.w2 & ~two;
  const std::uint32_t a3 = p.w3 & ~two;
  const std::uint32_t one = 0U - ((n >> 5) & 1U);  // all ones when they move by one more
  const std::uint32_t m0 = (a0 & ~one) | (a1 & one);
  const std::uint32_t m1 = (a1 & ~one) | (a2 & one);
  const std::uint32_t m2 = (a2 & ~one) | (a3 & one);
  const unsigned s = n % 32;
  const auto funnel = [s](std::uint32_t lo, std::uint32_t hi) {
    return (lo >> s) | ((hi << 1) << (31 - s));
  };
  return Join64(funnel(m1, m2), funnel(m0, m1));
}

// A form of the shift, and the one this target runs (forms.h).
using Shift = std::uint64_t (*)(const Wide128&, unsigned) noexcept;
inline constexpr Shift kShiftRight =
    kShiftForm == ShiftForm::kFor64 ? ShiftRightFor64 : ShiftRightFor32;

// What p >> n cuts off, p mod 2^n, against one half (2^(n - 1)), for 0 <= n <= 128: bit n - 1 of
// p says whether it is at least one half, and the bits below that whether it is more. With
// k = n - 1, both lie in the half of p that holds bit k, and the bits below k in that half are
// (x << 1) << (63 - k % 64), as in the shift above. For n = 0 nothing is cut off; k wraps to
// 2^32 - 1, whose bit is bit 127 of p, and the bits below are masked. A signed product is at most
// 2^126, so that bit is 0; an unsigned one may have it, and it is masked too.
template <typename Int = std::int64_t>
constexpr Fraction ShiftFraction(const Wide128& p, unsigned n) noexcept {
  assert(n <= 128);
  const std::uint64_t low = Join64(p.w1, p.w0);
  const std::uint64_t high = Join64(p.w3, p.w2);
  const unsigned k = n - 1;
  const std::uint64_t in_high = 0 - static_cast<std::uint64_t>((k >> 6) & 1U);
  const std::uint64_t x = low ^ ((low ^ high) & in_high);
  const unsigned s = k % 64;
  // As bits, & and | rather than && and ||, which compilers may make branches on n (see
  // ShiftTruncated).
  constexpr unsigned kSigned = std::is_signed_v<Int> ? 1U : 0U;  // no bit 127 to mask
  const auto half = static_cast<unsigned>((x >> s) & 1) & (kSigned | static_cast<unsigned>(n != 0));
  const unsigned below = static_cast<unsigned>((((x << 1) << (63 - s)) | (low & in_high)) != 0) &
                         static_cast<unsigned>(n != 0);
  return Fraction{(half | below) != 0, half != 0, (half & below) != 0};
}

// p >> n for 0 <= n <= 127 with the given form of the shift; with what rounding needs of it where
// kForRounding asks. ⌊p / 2^n⌋ >= 2^64 only where n < 64 leaves bits of p's high half above the low
// 64.
template <Shift kShift, bool kForRounding, typename Int = std::int64_t>
constexpr Truncated ShiftTruncated(const Wide128& p, unsigned n) noexcept {
  const std::uint64_t low = kShift(p, n);
  if constexpr (kForRounding) {
    // The high half's bits above n, masked off for n >= 64: a branch on n < 64 there would follow
    // the count, which a caller's counts need not let it predict, and must stay a mask.
    const std::uint64_t high = Join64(p.w3, p.w2);
    const std::uint64_t below_64 = static_cast<std::uint64_t>(n >> 6) - 1;  // n < 128
    const bool above = ((high >> (n % 64)) & below_64) != 0;
    return Truncated{low, above, ShiftFraction<Int>(p, n), 0};
  } else {
    return Truncated{low, false, Fraction{}, 0};
  }
}

// MulShr64 with the given form of the shift, named at compile time so that it is inlined, on
// signed or unsigned operands (Int): the sign, the magnitudes, the count guard, the product and its
// shift, then finish(sign_mask, truncated quotient of the magnitudes), sign_mask being all ones for
// a negative quotient.
template <Shift kShift, bool kForRounding, typename Int, typename Finish>
WIDE_ARITH_INLINE constexpr auto MulShr64Then(Int a, Int b, std::uint8_t n,
                                              Finish finish) noexcept {
  static_assert(std::is_same_v<Int, std::int64_t> || std::is_same_v<Int, std::uint64_t>,
                "the operands are std::int64_t or std::uint64_t");
  const std::uint32_t sign_mask = SignMask(a, b);
  const std::uint64_t abs_a = Magnitude64(a);
  const std::uint64_t abs_b = Magnitude64(b);
  // The product is below 2^128, so a count of 128 or more leaves nothing of it. A signed product is
  // at most 2^126, so what it cuts off is below one quarter, and nothing only for a zero product.
  // An unsigned one may reach 2^128 - 2^65 + 1: at n = 128 what it cuts off is P / 2^128 itself,
  // whose half bit is bit 127 of P, and only from n = 129 on is it always below one half.
  if (n >= 128) {
    using Result = decltype(finish(sign_mask, Truncated{}));
    if constexpr (!kForRounding) {
      return Result{};
    } else {
      if constexpr (std::is_unsigned_v<Int>) {
        if (n == 128) {
          return ReduceProduct<Int>(
              abs_a, abs_b,
              [](const Wide128& p) WIDE_ARITH_INLINE_LAMBDA {
                return Truncated{0, false, ShiftFraction<Int>(p, 128), 0};
              },
              [sign_mask, finish](const Truncated& t)
                  WIDE_ARITH_INLINE_LAMBDA { return finish(sign_mask, t); });
        }
      }
      const bool cut = abs_a != 0 && abs_b != 0;
      return finish(sign_mask, Truncated{0, false, Fraction{cut, false, false}, 0});
    }
  }
  return ReduceProduct<Int>(
      abs_a, abs_b,
      [n](const Wide128& p)
          WIDE_ARITH_INLINE_LAMBDA { return ShiftTruncated<kShift, kForRounding, Int>(p, n); },
      [sign_mask, finish](const Truncated& t)
          WIDE_ARITH_INLINE_LAMBDA { return finish(sign_mask, t); });
}

// MulShr64, rounded toward zero, with the given form of the shift.
template <Shift kShift, typename Int>
WIDE_ARITH_INLINE constexpr Int MulShr64In(Int a, Int b, std::uint8_t n) noexcept {
  return MulShr64Then<kShift, false>(
      a, b, n, [](std::uint32_t sign_mask, const Truncated& t) WIDE_ARITH_INLINE_LAMBDA {
        return LowAs<Int>(t.low, sign_mask);
      });
}

// MulShr64, rounded as asked, with the given form of the shift.
template <Shift kShift, typename Int>
WIDE_ARITH_INLINE constexpr RoundedTo<Int> MulShr64RoundedIn(Int a, Int b, std::uint8_t n,
                                                             Rounding rounding) noexcept {
  return MulShr64Then<kShift, true>(
      a, b, n, [rounding](std::uint32_t sign_mask, const Truncated& t) WIDE_ARITH_INLINE_LAMBDA {
        return Round<Int>(t, sign_mask, rounding);
      });
}

// The public MulShr64 and UMulShr64 forms, written once over the operand type Int: each takes the
// mode's copy of the routine (rounding.h's WithRounding) with this build's shift, so that each
// exported function is one line.
template <typename Int>
WIDE_ARITH_INLINE RoundedTo<Int> ShiftRoundedForm(Int a, Int b, std::uint8_t n,
                                                  Rounding rounding) noexcept {
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return MulShr64RoundedIn<kShiftRight>(a, b, n, mode);
  });
}
template <typename Int>
WIDE_ARITH_INLINE bool ShiftCheckedForm(Int* result, Int a, Int b, std::uint8_t n,
                                        Rounding rounding) noexcept {
  const RoundedTo<Int> q = ShiftRoundedForm(a, b, n, rounding);
  *result = q.value;
  return q.overflow;
}
template <typename Int>
WIDE_ARITH_INLINE Int ShiftSaturatingForm(Int a, Int b, std::uint8_t n,
                                          Rounding rounding) noexcept {
  return WithRounding(rounding, [=](auto mode) WIDE_ARITH_INLINE_LAMBDA {
    return Saturate(MulShr64RoundedIn<kShiftRight>(a, b, n, mode));
  });
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_MULSHR64_H_
