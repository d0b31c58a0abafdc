// SPDX-License-Identifier: MIT
// UProdquo's rounding, checked, saturating and remainder forms. Apart from uprodquo.cpp, so that
// a program calling only UProdquo(a, b, c) links none of them.
#include <cstdint>

#include "prodquo_forms.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

// The checks below on std::uint64_t operands, whose literals would otherwise deduce int.
constexpr auto RemainderIs = internal::RemainderIs<std::uint64_t>;
constexpr auto RoundedQuotient = internal::RoundedQuotient<std::uint64_t>;

static_assert(internal::RoundingRowsHold(internal::kUProdquoRoundingRows));
// the remainder modulo 2^64, rounded down and up, over each kind of divisor
static_assert(RemainderIs(7, 1, 2, Rounding::kTowardZero, 3, 1));
static_assert(RemainderIs(7, 1, 2, Rounding::kTowardPositive, 4, UINT64_MAX));
static_assert(RemainderIs(7, 1, 2, Rounding::kTowardNegative, 3, 1));
static_assert(RemainderIs(UINT64_MAX, UINT64_MAX, 0x8000000000000001, Rounding::kTowardZero,
                          0xFFFFFFFFFFFFFFF8, 9));
static_assert(RemainderIs(UINT64_MAX, UINT64_MAX, 0x8000000000000001, Rounding::kAwayFromZero,
                          0xFFFFFFFFFFFFFFF9, 9 - 0x8000000000000001));
static_assert(RemainderIs(UINT64_MAX, 1, 0xFFFFFFFFFFFFFFFE, Rounding::kTowardZero, 1, 1));
static_assert(RemainderIs(0x300000000, 1, 0x200000000, Rounding::kTiesToEven, 2,
                          0 - std::uint64_t{0x100000000}));
// the overflow test and saturation: 2^64 - 1 fits, 2^64 does not, rounding up to it neither
static_assert(!RoundedQuotient(UINT64_MAX, UINT64_MAX, UINT64_MAX, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(0x8000000000000000, 4, 2, Rounding::kTowardZero).overflow);
static_assert(!RoundedQuotient(31, 0x1084210842108421, 2, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(31, 0x1084210842108421, 2, Rounding::kTiesToEven).overflow);
static_assert(
    RoundedQuotient(UINT64_MAX, UINT64_MAX, 0x8000000000000001, Rounding::kTowardZero).overflow);
static_assert(internal::Saturate(RoundedQuotient(UINT64_MAX, 3, 2, Rounding::kTowardZero)) ==
              UINT64_MAX);
static_assert(internal::Saturate(RoundedQuotient(UINT64_MAX, 2, 2, Rounding::kTowardPositive)) ==
              UINT64_MAX);

}  // namespace

std::uint64_t UProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c, Rounding rounding) {
  return internal::RoundedForm(a, b, c, rounding).value;
}

bool CheckedUProdquo(std::uint64_t* result, std::uint64_t a, std::uint64_t b, std::uint64_t c,
                     Rounding rounding) {
  return internal::CheckedForm(result, a, b, c, rounding);
}

std::uint64_t SaturatingUProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                 Rounding rounding) {
  return internal::SaturatingForm(a, b, c, rounding);
}

UQuotientRemainder UProdquoWithRemainder(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                         Rounding rounding) {
  return internal::RemainderForm(a, b, c, rounding);
}

bool CheckedUProdquoWithRemainder(UQuotientRemainder* result, std::uint64_t a, std::uint64_t b,
                                  std::uint64_t c, Rounding rounding) {
  return internal::CheckedRemainderForm(result, a, b, c, rounding);
}

}  // namespace wide_arith
