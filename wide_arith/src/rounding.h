// SPDX-License-Identifier: MIT
// Internal to wide_arith: not part of the public interface, never installed.
//
// The steps that the rounding, checked, saturating and remainder forms put on top of a reduction,
// the same for the division and for the shift. A reduction of the product's magnitude P by D (the
// divisor's magnitude d, or 2^n) leaves the truncated quotient ⌊P / D⌋ and enough of the part it
// cut off to round; the kernel (wide_arith/detail/kernel.h, installed because the inline ratio
// runs it too) rounds, tests for overflow and clamps. What is here is how the general routines
// call it: with their facts as bools, and with a copy of the routine for each mode.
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

// What a reduction leaves and what the rounding forms need of it: the kernel's, with its facts as
// bools.
using Fraction = detail::Fraction<bool>;
using Truncated = detail::Truncated<bool>;

template <typename Int = std::int64_t>
WIDE_ARITH_INLINE constexpr Fraction FractionOf(std::uint64_t r, std::uint64_t d) noexcept {
  return detail::FractionOf<64, std::is_signed_v<Int>, bool>(r, d);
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

// The rounded quotient as the kernel gives it, with its value as Value (int64_t or uint64_t).
template <typename Value>
struct RoundedTo : detail::Rounded<bool> {
  Value value;
};
using Rounded = RoundedTo<std::int64_t>;
using URounded = RoundedTo<std::uint64_t>;

// The rounding step, for a quotient that is negative when `sign_mask` is all ones (never, for
// unsigned operands).
template <typename Int = std::int64_t>
WIDE_ARITH_INLINE constexpr RoundedTo<Int> Round(const Truncated& t, std::uint32_t sign_mask,
                                                 Rounding rounding) noexcept {
  const detail::Rounded<bool> q = detail::Round<64, std::is_signed_v<Int>, bool>(
      t, sign_mask != 0, Join64(sign_mask, sign_mask), rounding);
  return RoundedTo<Int>{q, detail::ValueOf<64, Int>(q.bits)};
}

// The rounded quotient clamped to Value's range.
template <typename Value>
constexpr Value Saturate(const RoundedTo<Value>& q) noexcept {
  return detail::ValueOf<64, Value>(detail::Saturated<64, std::is_signed_v<Value>, bool>(q));
}

}  // namespace wide_arith::internal

#endif  // WIDE_ARITH_SRC_ROUNDING_H_
