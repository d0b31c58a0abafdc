// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The steps that the rounding, checked, saturating and remainder forms put on top of a reduction,
// the same for the division and for the shift. A reduction of the product's magnitude P by D (the
// divisor's magnitude d, or 2^n) leaves the truncated quotient ⌊P / D⌋ and enough of the part it
// cut off to round: whether that part is zero, below one half, exactly one half or above. The
// rounding step adds 1 to the magnitude where the mode says so, which with the sign applied after
// is the rounded signed quotient; the overflow test and saturation look at that magnitude.
#ifndef WIDE_ARITH_SRC_ROUNDING_H_
#define WIDE_ARITH_SRC_ROUNDING_H_

#include <cassert>
#include <cstdint>
#include <type_traits>

#include "wide128.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith::internal {

// How many modes Rounding has: its values are 0 to kRoundingCount - 1.
inline constexpr int kRoundingCount = static_cast<int>(Rounding::kTiesToAway) + 1;

// What the truncation cut off, F = P / D - ⌊P / D⌋, as the three facts that the modes ask of it.
// Each is computed only where a mode reads it.
struct Fraction {
  bool cut;         // F > 0: the quotient is not exact
  bool half;        // F >= 1/2
  bool above_half;  // F > 1/2
};

// A reduction's truncated quotient, with what the rounding forms need of it.
struct Truncated {
  std::uint64_t low;        // ⌊P / D⌋ mod 2^64
  bool above;               // ⌊P / D⌋ >= 2^64: bits lie above the low 64
  Fraction fraction;        // what the truncation cut off
  std::uint64_t remainder;  // P - ⌊P / D⌋·d, for the division: 0 <= remainder < d
};

// The fraction that a remainder 0 <= r < d stands for: r / d against 1/2. For a signed divisor,
// d <= 2^63, that is 2r against d, where 2r < 2^64 cannot overflow; an unsigned divisor may be
// larger, and there r is set against what is left up to d, d - r, which is positive.
template <typename Int = std::int64_t>
constexpr Fraction FractionOf(std::uint64_t r, std::uint64_t d) noexcept {
  assert(r < d && (std::is_unsigned_v<Int> || d <= kMaxMagnitude));
  if constexpr (std::is_signed_v<Int>) {
    const std::uint64_t twice = r << 1;
    return Fraction{r != 0, twice >= d, twice > d};
  } else {
    const std::uint64_t rest = d - r;
    return Fraction{r != 0, r >= rest, r > rest};
  }
}

// A mode known when compiling: a routine inlined with one folds RoundsAway into the few
// instructions that the mode needs, and computes only the parts of the fraction that it reads.
template <Rounding kMode>
using RoundingConstant = std::integral_constant<Rounding, kMode>;

// body(mode), with the mode as a RoundingConstant: each mode gets its own copy of the routine
// inlined into body, chosen by one jump, which costs fewer instructions a call than reading the
// mode at run time in every step that needs it (docs/performance.md). A value outside the
// enumeration takes toward zero's, after the assert. Where the build keeps one copy (forms.h), the
// mode stays a run-time value, and the routine is there once.
template <typename Body>
WIDE_ARITH_INLINE constexpr auto WithRounding(Rounding rounding, Body body) {
  if constexpr (kOneCopy) {
    return body(rounding);
  } else {
    switch (rounding) {
      case Rounding::kTowardZero:
        return body(RoundingConstant<Rounding::kTowardZero>{});
      case Rounding::kAwayFromZero:
        return body(RoundingConstant<Rounding::kAwayFromZero>{});
      case Rounding::kTowardNegative:
        return body(RoundingConstant<Rounding::kTowardNegative>{});
      case Rounding::kTowardPositive:
        return body(RoundingConstant<Rounding::kTowardPositive>{});
      case Rounding::kTiesToEven:
        return body(RoundingConstant<Rounding::kTiesToEven>{});
      case Rounding::kTiesToAway:
        return body(RoundingConstant<Rounding::kTiesToAway>{});
    }
    assert(false && "not a wide_arith::Rounding");
    return body(RoundingConstant<Rounding::kTowardZero>{});
  }
}

// The rounded quotient: its value's low 64 bits, whether that value lies outside the range of
// Value (int64_t or uint64_t), whether its magnitude was rounded away from zero, and its sign.
template <typename Value>
struct RoundedTo {
  Value value;
  bool overflow;
  bool away;
  bool negative;
};
using Rounded = RoundedTo<std::int64_t>;
using URounded = RoundedTo<std::uint64_t>;

// The rounding step: t rounded as `rounding` says, for a quotient that is negative when `sign_mask`
// is all ones (never, for unsigned operands). The magnitude M = ⌊P / D⌋ + away is below 2^128; for
// signed operands it fits in int64_t when its bits above the low 64 are zero and its low 64 bits
// are at most 2^63 - 1, or 2^63 for a negative quotient, and for unsigned ones in uint64_t when
// those bits are zero. The carry out of low + 1 is a bit above them too.
template <typename Int = std::int64_t>
WIDE_ARITH_INLINE constexpr auto Round(const Truncated& t, std::uint32_t sign_mask,
                                       Rounding rounding) noexcept {
  const bool is_negative = sign_mask != 0;
  // Whether the magnitude rounds away from zero to ⌊P / D⌋ + 1: the one rule of every form.
  const bool away =
      ratio_internal::RoundsAway<bool>(rounding, t.fraction.cut, t.fraction.half,
                                       t.fraction.above_half, (t.low & 1) != 0, is_negative);
  const std::uint64_t low = t.low + static_cast<std::uint64_t>(away);
  const bool carry = low < t.low;
  // As bits, | rather than ||, so that no branch waits on any of them.
  if constexpr (std::is_signed_v<Int>) {
    const std::uint64_t largest = static_cast<std::uint64_t>(INT64_MAX) + (is_negative ? 1 : 0);
    const unsigned overflow = static_cast<unsigned>(t.above) | static_cast<unsigned>(carry) |
                              static_cast<unsigned>(low > largest);
    return Rounded{SignedLow64(low, sign_mask), overflow != 0, away, is_negative};
  } else {
    const unsigned overflow = static_cast<unsigned>(t.above) | static_cast<unsigned>(carry);
    return URounded{low, overflow != 0, away, false};
  }
}

// The rounded quotient clamped to [INT64_MIN, INT64_MAX]: the edge on the quotient's side where it
// does not fit, INT64_MAX + 1 = INT64_MIN for a negative one. Selected by masks, since the sign
// and the overflow of a caller's quotients may follow no pattern that a branch could predict.
constexpr std::int64_t Saturate(const Rounded& q) noexcept {
  const std::uint64_t edge =
      static_cast<std::uint64_t>(INT64_MAX) + static_cast<std::uint64_t>(q.negative);
  const std::uint64_t clamp = 0 - static_cast<std::uint64_t>(q.overflow);
  const auto value = static_cast<std::uint64_t>(q.value);
  return ToSigned64((value & ~clamp) | (edge & clamp));
}

// The unsigned rounded quotient clamped to [0, UINT64_MAX]: UINT64_MAX where it does not fit.
constexpr std::uint64_t Saturate(const URounded& q) noexcept {
  return q.value | (0 - static_cast<std::uint64_t>(q.overflow));
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_ROUNDING_H_
