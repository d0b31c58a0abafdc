// SPDX-License-Identifier: MIT
// UProdquo's rounding, checked, saturating and remainder forms. Apart from uprodquo.cpp, so that
// a program calling only UProdquo(a, b, c) links none of them.
#include <cstdint>

#include "prodquo.h"
#include "rounding.h"
#include "rounding_rows.h"
#include "wide_arith/wide_arith.h"
#include "zero_divisor.h"

namespace wide_arith {
namespace {

// The rounded quotient with the form this target runs, in a mode that is a Rounding or a
// RoundingConstant.
template <typename Mode>
WIDE_ARITH_INLINE constexpr internal::URounded RoundedQuotient(std::uint64_t a, std::uint64_t b,
                                                               std::uint64_t c, Mode mode) {
  return internal::ProdquoRounded<internal::LongDivisionsHere>(a, b, c, mode);
}

// Compile-time rows, for every form of the long division on every target: a wrong result in any
// mode, or undefined behaviour on the way to it, stops the build.
template <typename Divisions>
constexpr bool RowsHold() {
  return internal::EveryRounding(
      internal::kUProdquoRoundingRows,
      [](std::uint64_t a, std::uint64_t b, std::uint64_t c, Rounding rounding) {
        return internal::ProdquoRounded<Divisions>(a, b, c, rounding).value;
      });
}
static_assert(internal::ForEachLongDivision([](auto form, const char* /*name*/) {
  return RowsHold<decltype(form)>();
}));
// the remainder modulo 2^64, rounded down and up, over each kind of divisor
constexpr bool RemainderIs(std::uint64_t a, std::uint64_t b, std::uint64_t c, Rounding rounding,
                           std::uint64_t q, std::uint64_t r) {
  return internal::ForEachLongDivision([=](auto form, const char* /*name*/) {
    const auto got = internal::ProdquoRoundedWithRemainder<decltype(form)>(a, b, c, rounding);
    return got.quotient.value == q && got.remainder == r && q * c + r == a * b;
  });
}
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
  internal::CheckDivisor(c);
  return internal::WithRounding(rounding,
                                [=](auto mode) { return RoundedQuotient(a, b, c, mode).value; });
}

bool CheckedUProdquo(std::uint64_t* result, std::uint64_t a, std::uint64_t b, std::uint64_t c,
                     Rounding rounding) {
  internal::CheckDivisor(c);
  const internal::URounded q =
      internal::WithRounding(rounding, [=](auto mode) { return RoundedQuotient(a, b, c, mode); });
  *result = q.value;
  return q.overflow;
}

std::uint64_t SaturatingUProdquo(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                 Rounding rounding) {
  internal::CheckDivisor(c);
  return internal::WithRounding(
      rounding, [=](auto mode) { return internal::Saturate(RoundedQuotient(a, b, c, mode)); });
}

UQuotientRemainder UProdquoWithRemainder(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                         Rounding rounding) {
  internal::CheckDivisor(c);
  return internal::WithRounding(rounding, [=](auto mode) {
    const auto q =
        internal::ProdquoRoundedWithRemainder<internal::LongDivisionsHere>(a, b, c, mode);
    return UQuotientRemainder{q.quotient.value, q.remainder};
  });
}

bool CheckedUProdquoWithRemainder(UQuotientRemainder* result, std::uint64_t a, std::uint64_t b,
                                  std::uint64_t c, Rounding rounding) {
  internal::CheckDivisor(c);
  const auto q = internal::WithRounding(rounding, [=](auto mode) {
    return internal::ProdquoRoundedWithRemainder<internal::LongDivisionsHere>(a, b, c, mode);
  });
  *result = UQuotientRemainder{q.quotient.value, q.remainder};
  return q.quotient.overflow;
}

}  // namespace wide_arith
