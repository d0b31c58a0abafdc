// SPDX-License-Identifier: MIT
// Prodquo's rounding, checked, saturating and remainder forms. Apart from prodquo.cpp, so that a
// program calling only Prodquo(a, b, c) links none of them.
#include <cstdint>

#include "prodquo_forms.h"
#include "wide_arith/wide_arith.h"

namespace wide_arith {
namespace {

using Words32 = internal::WithLongDivision<internal::LongDivisionForm::kFor32>;

// The checks below on std::int64_t operands, whose literals would otherwise deduce int.
constexpr auto RemainderIs = internal::RemainderIs<std::int64_t>;
constexpr auto RoundedQuotient = internal::RoundedQuotient<std::int64_t>;

static_assert(internal::RoundingRowsHold(internal::kProdquoRoundingRows));
// the remainder's sign in each mode: that of a·b toward zero, of c toward negative
static_assert(RemainderIs(7, 1, 2, Rounding::kTowardZero, 3, 1));
static_assert(RemainderIs(-7, 1, 2, Rounding::kTowardZero, -3, -1));
static_assert(RemainderIs(-7, 1, 2, Rounding::kTowardNegative, -4, 1));
static_assert(RemainderIs(7, 1, -2, Rounding::kTowardNegative, -4, -1));
static_assert(RemainderIs(7, 1, 2, Rounding::kTiesToEven, 4, -1));
// the long division's remainder, and the largest: d - 1 = 2^63 - 1
static_assert(RemainderIs(0x300000000, 1, -0x200000000, Rounding::kTiesToAway, -2, -0x100000000));
static_assert(RemainderIs(INT64_MIN, INT64_MIN + 1, INT64_MIN, Rounding::kTowardZero, INT64_MIN + 1,
                          0));
static_assert(RemainderIs(INT64_MAX, INT64_MAX, INT64_MIN, Rounding::kTowardZero,
                          -0x7FFFFFFFFFFFFFFE, 1));
static_assert(RemainderIs(INT64_MAX, INT64_MAX, INT64_MIN, Rounding::kAwayFromZero,
                          -0x7FFFFFFFFFFFFFFF, 1 + INT64_MIN));
// toward zero is Prodquo itself
static_assert(internal::ProdquoRounded<Words32, std::int64_t>(-7, 1, 2, Rounding::kTowardZero)
                  .value == internal::ProdquoTowardZero<Words32, std::int64_t>(-7, 1, 2));
// the overflow test and saturation at both edges
static_assert(!RoundedQuotient(INT64_MAX, 2, 2, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(0xFFFFFFFF, 0x100000001, 2, Rounding::kTiesToEven).overflow);
static_assert(
    !RoundedQuotient(-std::int64_t{0xFFFFFFFF}, 0x100000001, 2, Rounding::kTiesToEven).overflow);
static_assert(RoundedQuotient(-std::int64_t{0xFFFFFFFF}, 0x100000001, 2, Rounding::kTowardZero)
                  .value == -INT64_MAX);
static_assert(internal::Saturate(RoundedQuotient(INT64_MIN, -1, 1, Rounding::kTowardZero)) ==
              INT64_MAX);
static_assert(internal::Saturate(RoundedQuotient(INT64_MAX, INT64_MAX, -2,
                                                 Rounding::kTowardZero)) == INT64_MIN);
static_assert(internal::Saturate(RoundedQuotient(INT64_MIN, 1, 1, Rounding::kTowardZero)) ==
              INT64_MIN);
// a quotient of 2^64 - 1/2 carries out of the low 64 bits when it rounds up
static_assert(RoundedQuotient(0x7FFFFFFFFFFFFFFF, 0x4, 0x2, Rounding::kTowardZero).overflow);
static_assert(RoundedQuotient(INT64_MAX, INT64_MAX, INT64_MAX, Rounding::kAwayFromZero).value ==
              INT64_MAX);

}  // namespace

std::int64_t Prodquo(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding) {
  return internal::RoundedForm(a, b, c, rounding).value;
}

bool CheckedProdquo(std::int64_t* result, std::int64_t a, std::int64_t b, std::int64_t c,
                    Rounding rounding) {
  return internal::CheckedForm(result, a, b, c, rounding);
}

std::int64_t SaturatingProdquo(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding) {
  return internal::SaturatingForm(a, b, c, rounding);
}

QuotientRemainder ProdquoWithRemainder(std::int64_t a, std::int64_t b, std::int64_t c,
                                       Rounding rounding) {
  return internal::RemainderForm(a, b, c, rounding);
}

bool CheckedProdquoWithRemainder(QuotientRemainder* result, std::int64_t a, std::int64_t b,
                                 std::int64_t c, Rounding rounding) {
  return internal::CheckedRemainderForm(result, a, b, c, rounding);
}

}  // namespace wide_arith
