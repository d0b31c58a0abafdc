// SPDX-License-Identifier: MIT
// MulShr64's rounding, checked and saturating forms. Apart from mulshr64.cpp, so that a program
// calling only MulShr64(a, b, n) links none of them.
#include <cstdint>

#include "mulshr64.h"
#include "rounding.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using internal::ShiftRightFor32;
using internal::ShiftRightFor64;

// The rounded quotient with the form this target runs, in a mode that is a Rounding or a
// RoundingConstant.
template <typename Mode>
WIDE_ARITH_INLINE constexpr internal::Rounded RoundedQuotient(std::int64_t a, std::int64_t b,
                                                              std::uint8_t n, Mode mode) noexcept {
  return internal::MulShr64RoundedIn<internal::kShiftRight>(a, b, n, mode);
}

// Compile-time rows, for both forms of the shift on every target: a wrong result in any mode, or
// undefined behaviour on the way to it (a shift by the full width), stops the build.
template <internal::Shift kShift>
constexpr bool RowsHold() {
  return internal::EveryRounding(internal::kMulShr64RoundingRows, [](std::int64_t a, std::int64_t b,
                                                                     std::int64_t n,
                                                                     Rounding rounding) {
    return internal::MulShr64RoundedIn<kShift>(a, b, static_cast<std::uint8_t>(n), rounding).value;
  });
}
static_assert(RowsHold<ShiftRightFor64>() && RowsHold<ShiftRightFor32>());
// the half bit and the bits below it, at every place from the lowest to the highest
constexpr bool Is(const internal::Fraction& f, bool cut, bool half, bool above_half) {
  return f.cut == cut && f.half == half && f.above_half == above_half;
}
constexpr bool HalfBitsHold() {
  for (unsigned n = 1; n < 128; ++n) {
    // p = 2^(n-1): exactly one half; p + 1 (n > 1): above it; p - 1 (n > 1): below it
    internal::Wide128 p{0, 0, 0, 0};
    const unsigned k = n - 1;
    const std::uint32_t bit = std::uint32_t{1} << (k % 32);
    (k < 32 ? p.w0 : k < 64 ? p.w1 : k < 96 ? p.w2 : p.w3) = bit;
    if (!Is(internal::ShiftFraction(p, n), true, true, false)) {
      return false;
    }
    p.w0 |= n > 1 ? 1 : 0;
    if (n > 1 && !Is(internal::ShiftFraction(p, n), true, true, true)) {
      return false;
    }
    if (!Is(internal::ShiftFraction(internal::Wide128{1, 0, 0, 0}, n), true, n == 1, false)) {
      return false;
    }
  }
  return Is(internal::ShiftFraction(internal::Wide128{1, 1, 1, 1}, 0), false, false, false);
}
static_assert(HalfBitsHold());
// the overflow test and saturation at both edges
static_assert(RoundedQuotient(INT64_MIN, -1, 0, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(INT64_MIN, INT64_MIN, 63, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(INT64_MAX, INT64_MIN, 63, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(INT64_MIN, 1, 0, Rounding::kTowardZero).overflow);
static_assert(internal::Saturate(RoundedQuotient(INT64_MIN, INT64_MIN, 63,
                                                 Rounding::kTowardZero)) == INT64_MAX);
static_assert(internal::Saturate(RoundedQuotient(INT64_MIN, INT64_MAX, 0, Rounding::kTowardZero)) ==
              INT64_MIN);
// bits above the low 64 at n = 63, none at n = 64
static_assert(RoundedQuotient(INT64_MIN, INT64_MIN, 62, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(INT64_MAX, INT64_MAX, 64, Rounding::kTowardZero).overflow);

}  // namespace

std::int64_t MulShr64(std::int64_t a, std::int64_t b, std::uint8_t n, Rounding rounding) noexcept {
  return internal::ShiftRoundedForm(a, b, n, rounding).value;
}

bool CheckedMulShr64(std::int64_t* result, std::int64_t a, std::int64_t b, std::uint8_t n,
                     Rounding rounding) noexcept {
  return internal::ShiftCheckedForm(result, a, b, n, rounding);
}

std::int64_t SaturatingMulShr64(std::int64_t a, std::int64_t b, std::uint8_t n,
                                Rounding rounding) noexcept {
  return internal::ShiftSaturatingForm(a, b, n, rounding);
}

}  // namespace wide_arith
