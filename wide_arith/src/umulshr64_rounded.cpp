// SPDX-License-Identifier: MIT
// UMulShr64's rounding, checked and saturating forms. Apart from umulshr64.cpp, so that a program
// calling only UMulShr64(a, b, n) links none of them.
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
WIDE_ARITH_INLINE constexpr internal::URounded RoundedQuotient(std::uint64_t a, std::uint64_t b,
                                                               std::uint8_t n, Mode mode) noexcept {
  return internal::MulShr64RoundedIn<internal::kShiftRight>(a, b, n, mode);
}

// Compile-time rows, for both forms of the shift on every target: a wrong result in any mode, or
// undefined behaviour on the way to it, stops the build.
template <internal::Shift kShift>
constexpr bool RowsHold() {
  return internal::EveryRounding(internal::kUMulShr64RoundingRows, [](std::uint64_t a,
                                                                      std::uint64_t b,
                                                                      std::uint64_t n,
                                                                      Rounding rounding) {
    return internal::MulShr64RoundedIn<kShift>(a, b, static_cast<std::uint8_t>(n), rounding).value;
  });
}
static_assert(RowsHold<ShiftRightFor64>() && RowsHold<ShiftRightFor32>());
// bit 127, which only an unsigned product has, is no part of what n = 0 cuts off
static_assert(
    !internal::ShiftFraction<std::uint64_t>(internal::Wide128{0, 0, 0, 0x80000000}, 0).cut);
// the overflow test and saturation: bits above the low 64 up to n = 63, none from n = 64 on
static_assert(RoundedQuotient(UINT64_MAX, UINT64_MAX, 63, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(UINT64_MAX, UINT64_MAX, 64, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(UINT64_MAX, UINT64_MAX, 64, Rounding::kTowardPositive).overflow);
static_assert(RoundedQuotient(UINT64_MAX, 2, 1, Rounding::kTowardZero).value == UINT64_MAX &&
              !RoundedQuotient(UINT64_MAX, 2, 1, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(UINT64_MAX, 3, 1, Rounding::kTiesToEven).overflow);
static_assert(internal::Saturate(RoundedQuotient(UINT64_MAX, UINT64_MAX, 0,
                                                 Rounding::kTowardZero)) == UINT64_MAX);

}  // namespace

std::uint64_t UMulShr64(std::uint64_t a, std::uint64_t b, std::uint8_t n,
                        Rounding rounding) noexcept {
  return internal::ShiftRoundedForm(a, b, n, rounding).value;
}

bool CheckedUMulShr64(std::uint64_t* result, std::uint64_t a, std::uint64_t b, std::uint8_t n,
                      Rounding rounding) noexcept {
  return internal::ShiftCheckedForm(result, a, b, n, rounding);
}

std::uint64_t SaturatingUMulShr64(std::uint64_t a, std::uint64_t b, std::uint8_t n,
                                  Rounding rounding) noexcept {
  return internal::ShiftSaturatingForm(a, b, n, rounding);
}

}  // namespace wide_arith
