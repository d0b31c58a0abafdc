// SPDX-License-Identifier: MIT
// Prodquo's rounding, checked, saturating and remainder forms. Apart from prodquo.cpp, so that a
// program calling only Prodquo(a, b, c) links none of them.
#include <cstdint>

#include "prodquo.h"
#include "rounding.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith {
namespace {

using Words32 = internal::WithLongDivision<internal::LongDivisionForm::kFor32>;

// The rounded quotient with the form this target runs, in a mode that is a Rounding or a
// RoundingConstant.
template <typename Mode>
WIDE_ARITH_INLINE constexpr internal::Rounded RoundedQuotient(std::int64_t a, std::int64_t b,
                                                              std::int64_t c, Mode mode) {
  return internal::ProdquoRounded<internal::LongDivisionsHere>(a, b, c, mode);
}

// Compile-time rows, for every form of the long division on every target: a wrong result in any
// mode, or undefined behaviour on the way to it, stops the build.
template <typename Divisions>
constexpr bool RowsHold() {
  return internal::EveryRounding(
      internal::kProdquoRoundingRows,
      [](std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding) {
        return internal::ProdquoRounded<Divisions>(a, b, c, rounding).value;
      });
}
static_assert(internal::ForEachLongDivision([](auto form, const char* /*name*/) {
  return RowsHold<decltype(form)>();
}));
// the remainder's sign in each mode: that of a·b toward zero, of c toward negative
constexpr bool RemainderIs(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding,
                           std::int64_t q, std::int64_t r) {
  return internal::ForEachLongDivision([=](auto form, const char* /*name*/) {
    const auto got = internal::ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, rounding);
    return got.quotient.value == q && got.remainder == r;
  });
}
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
  internal::CheckDivisor(c);
  return internal::WithRounding(rounding,
                                [=](auto mode) { return RoundedQuotient(a, b, c, mode).value; });
}

bool CheckedProdquo(std::int64_t* result, std::int64_t a, std::int64_t b, std::int64_t c,
                    Rounding rounding) {
  internal::CheckDivisor(c);
  const internal::Rounded q =
      internal::WithRounding(rounding, [=](auto mode) { return RoundedQuotient(a, b, c, mode); });
  *result = q.value;
  return q.overflow;
}

std::int64_t SaturatingProdquo(std::int64_t a, std::int64_t b, std::int64_t c, Rounding rounding) {
  internal::CheckDivisor(c);
  return internal::WithRounding(
      rounding, [=](auto mode) { return internal::Saturate(RoundedQuotient(a, b, c, mode)); });
}

QuotientRemainder ProdquoWithRemainder(std::int64_t a, std::int64_t b, std::int64_t c,
                                       Rounding rounding) {
  internal::CheckDivisor(c);
  return internal::WithRounding(rounding, [=](auto mode) {
    const auto q =
        internal::ProdquoRoundedWithRemainder<internal::LongDivisionsHere>(a, b, c, mode);
    return QuotientRemainder{q.quotient.value, q.remainder};
  });
}

bool CheckedProdquoWithRemainder(QuotientRemainder* result, std::int64_t a, std::int64_t b,
                                 std::int64_t c, Rounding rounding) {
  internal::CheckDivisor(c);
  const auto q = internal::WithRounding(rounding, [=](auto mode) {
    return internal::ProdquoRoundedWithRemainder<internal::LongDivisionsHere>(a, b, c, mode);
  });
  *result = QuotientRemainder{q.quotient.value, q.remainder};
  return q.quotient.overflow;
}

}  // namespace wide_arith
